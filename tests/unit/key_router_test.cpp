/*
 * Checks how a key press is turned into a command, depending on whether the window is locked or
 * open. A table of cases feeds RouteKey a key code and a window state and compares both parts of
 * the answer: whether the key was handled and which command it stands for. The two are separate
 * because a key can be handled without starting a command, as Space is in both states.
 */
#include <gtest/gtest.h>

#include "app/KeyRouter.h"

namespace {

constexpr WindowState kLocked = WindowState::Locked;  // the entry panel is visible
constexpr WindowState kOpen = WindowState::Open;

struct RouteCase {
  const char* label;
  WindowState state;
  // A virtual-key code, not a character. Letter keys have the code of their capital, so 'X' is
  // 0x58, while the character code of a small x, 0x78, is the code of F9.
  uint16_t key;
  // False means the router leaves the key alone, so typing still works in the password field; true
  // with CommandId::None means the key is swallowed.
  bool handled;
  CommandId command;
};

class KeyRoutes : public testing::TestWithParam<RouteCase> {};

TEST_P(KeyRoutes, FollowTheTable) {
  const RouteCase& c = GetParam();
  const KeyRoute route = RouteKey(c.key, c.state);
  EXPECT_EQ(route.handled, c.handled);
  // Compared for unhandled keys too: they must carry None, so that a caller looking at the command
  // alone starts nothing.
  EXPECT_EQ(route.command, c.command);
}

INSTANTIATE_TEST_SUITE_P(
    All, KeyRoutes,
    testing::Values(
        RouteCase{"LockedSpaceIsSwallowed", kLocked, 0x20, true, CommandId::None},
        RouteCase{"OpenSpaceIsSwallowed", kOpen, 0x20, true, CommandId::None},
        RouteCase{"LockedEnterUnlocks", kLocked, 0x0D, true, CommandId::Unlock},
        RouteCase{"OpenEnterOpensTheSelectedEntry", kOpen, 0x0D, true, CommandId::OpenSelected},
        // In the locked window these reach the password field.
        RouteCase{"LockedXTypes", kLocked, 'X', false, CommandId::None},
        RouteCase{"LockedZTypes", kLocked, 'Z', false, CommandId::None},
        RouteCase{"LockedBTypes", kLocked, 'B', false, CommandId::None},
        RouteCase{"LockedNTypes", kLocked, 'N', false, CommandId::None},
        RouteCase{"LockedMTypes", kLocked, 'M', false, CommandId::None},
        RouteCase{"LockedF5DoesNothing", kLocked, 0x74, false, CommandId::None},
        RouteCase{"LockedDeleteEditsTheField", kLocked, 0x2E, false, CommandId::None},
        RouteCase{"OpenXHides", kOpen, 'X', true, CommandId::Hide},
        RouteCase{"OpenZShows", kOpen, 'Z', true, CommandId::Show},
        RouteCase{"OpenF5Saves", kOpen, 0x74, true, CommandId::Save},
        RouteCase{"OpenBOpensTheFile", kOpen, 'B', true, CommandId::OpenFile},
        RouteCase{"OpenNOpensTheContainingFolder", kOpen, 'N', true, CommandId::OpenContainingFolder},
        RouteCase{"OpenMOpensTheFolder", kOpen, 'M', true, CommandId::OpenFolder},
        RouteCase{"OpenDeleteDeletes", kOpen, 0x2E, true, CommandId::DeleteSelected},
        // Letters count by key code: 0x78 is F9, not a lower-case x; 0x7A is
        // F11, not z.
        RouteCase{"OpenF9IsNotX", kOpen, 0x78, false, CommandId::None},
        RouteCase{"OpenF11IsNotZ", kOpen, 0x7A, false, CommandId::None},
        RouteCase{"OpenOtherLetter", kOpen, 'A', false, CommandId::None},
        RouteCase{"OpenF4", kOpen, 0x73, false, CommandId::None},
        RouteCase{"OpenTab", kOpen, 0x09, false, CommandId::None},
        RouteCase{"OpenBackspace", kOpen, 0x08, false, CommandId::None},
        RouteCase{"OpenInsert", kOpen, 0x2D, false, CommandId::None},
        RouteCase{"OpenShiftAlone", kOpen, 0x10, false, CommandId::None},
        RouteCase{"LockedOtherLetter", kLocked, 'A', false, CommandId::None},
        RouteCase{"LockedTab", kLocked, 0x09, false, CommandId::None}),
    [](const testing::TestParamInfo<RouteCase>& info) { return info.param.label; });

}  // namespace
