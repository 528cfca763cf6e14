/*
 * Walks the rows of CommandTable() to check that no key, button or menu item belongs to two rows,
 * and that the handler is null for None and for no other id.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "app/CommandTable.h"

namespace {

// A route that served two commands would run whichever row comes first and
// leave the other unreachable that way.
TEST(CommandTable, EachRouteLeadsToOneCommand) {
  std::set<std::pair<uint16_t, WindowState>> keys;
  std::set<ControlId> buttons;
  std::set<std::wstring> captions;
  std::set<std::string> names;
  for (const CommandRow& row : CommandTable()) {
    SCOPED_TRACE(static_cast<int>(row.id));
    for (WindowState state : {WindowState::Locked, WindowState::Open}) {
      if (row.key == 0) continue;
      // An Always row claims its key in both states, any other row in one. A key may therefore
      // serve a Locked row and an open-only row, but an Always row shares its key with nobody.
      if (row.acts == ActsWhile::Always || (row.acts == ActsWhile::Locked) == (state == WindowState::Locked)) {
        EXPECT_TRUE(keys.insert({row.key, state}).second) << "key " << row.key;
      }
    }
    if (row.button) {
      EXPECT_TRUE(buttons.insert(*row.button).second);
    }
    if (row.menuItem.menu != MenuId::None) {
      EXPECT_TRUE(captions.insert(row.menuItem.caption).second);
      EXPECT_TRUE(names.insert(row.menuItem.name).second) << row.menuItem.name;
    }
  }
}

TEST(CommandTable, EveryCommandButNoneHasAHandlerAndARoute) {
  for (const CommandRow& row : CommandTable()) {
    SCOPED_TRACE(static_cast<int>(row.id));
    // The None row needs a route as well, though it has no handler.
    const bool routed = row.menuItem.menu != MenuId::None || row.button || row.key != 0;
    EXPECT_TRUE(routed);
    EXPECT_EQ(row.handler == nullptr, row.id == CommandId::None);
    EXPECT_EQ(RowOf(row.id).id, row.id);
  }
}

}  // namespace
