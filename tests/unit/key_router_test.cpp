#include <gtest/gtest.h>

#include "app/KeyRouter.h"

namespace {

constexpr bool kLocked = true;  // the entry panel is visible
constexpr bool kOpen = false;

struct RouteCase {
  const char* label;
  bool entryPanelVisible;
  uint16_t key;
  bool handled;
  KeyCommand command;
};

class KeyRoutes : public testing::TestWithParam<RouteCase> {};

TEST_P(KeyRoutes, FollowTheTable) {
  const RouteCase& c = GetParam();
  const KeyRoute route = RouteKey(c.key, c.entryPanelVisible);
  EXPECT_EQ(route.handled, c.handled);
  EXPECT_EQ(route.command, c.command);
}

INSTANTIATE_TEST_SUITE_P(
    All, KeyRoutes,
    testing::Values(
        RouteCase{"LockedSpaceIsSwallowed", kLocked, 0x20, true, KeyCommand::None},
        RouteCase{"OpenSpaceIsSwallowed", kOpen, 0x20, true, KeyCommand::None},
        RouteCase{"LockedEnterUnlocks", kLocked, 0x0D, true, KeyCommand::Unlock},
        RouteCase{"OpenEnterOpensTheSelectedEntry", kOpen, 0x0D, true, KeyCommand::OpenSelected},
        // In the locked window these reach the password field.
        RouteCase{"LockedXTypes", kLocked, 'X', false, KeyCommand::None},
        RouteCase{"LockedZTypes", kLocked, 'Z', false, KeyCommand::None},
        RouteCase{"LockedBTypes", kLocked, 'B', false, KeyCommand::None},
        RouteCase{"LockedNTypes", kLocked, 'N', false, KeyCommand::None},
        RouteCase{"LockedMTypes", kLocked, 'M', false, KeyCommand::None},
        RouteCase{"LockedF5DoesNothing", kLocked, 0x74, false, KeyCommand::None},
        RouteCase{"LockedDeleteEditsTheField", kLocked, 0x2E, false, KeyCommand::None},
        RouteCase{"OpenXHides", kOpen, 'X', true, KeyCommand::Hide},
        RouteCase{"OpenZShows", kOpen, 'Z', true, KeyCommand::Show},
        RouteCase{"OpenF5Saves", kOpen, 0x74, true, KeyCommand::Save},
        RouteCase{"OpenBOpensTheFile", kOpen, 'B', true, KeyCommand::OpenFile},
        RouteCase{"OpenNOpensTheContainingFolder", kOpen, 'N', true, KeyCommand::OpenContainingFolder},
        RouteCase{"OpenMOpensTheFolder", kOpen, 'M', true, KeyCommand::OpenFolder},
        RouteCase{"OpenDeleteDeletes", kOpen, 0x2E, true, KeyCommand::DeleteSelected},
        // Letters count by key code: 0x78 is F9, not a lower-case x; 0x7A is
        // F11, not z.
        RouteCase{"OpenF9IsNotX", kOpen, 0x78, false, KeyCommand::None},
        RouteCase{"OpenF11IsNotZ", kOpen, 0x7A, false, KeyCommand::None},
        RouteCase{"OpenOtherLetter", kOpen, 'A', false, KeyCommand::None},
        RouteCase{"OpenF4", kOpen, 0x73, false, KeyCommand::None},
        RouteCase{"OpenTab", kOpen, 0x09, false, KeyCommand::None},
        RouteCase{"OpenBackspace", kOpen, 0x08, false, KeyCommand::None},
        RouteCase{"OpenInsert", kOpen, 0x2D, false, KeyCommand::None},
        RouteCase{"OpenShiftAlone", kOpen, 0x10, false, KeyCommand::None},
        RouteCase{"LockedOtherLetter", kLocked, 'A', false, KeyCommand::None},
        RouteCase{"LockedTab", kLocked, 0x09, false, KeyCommand::None}),
    [](const testing::TestParamInfo<RouteCase>& info) { return info.param.label; });

}  // namespace
