#pragma once

#include <cstddef>

// The controls of the main window by their designer names, in the order they
// are created (the window description gives each its place and look).
enum class ControlId { ListBox1, Panel1, Panel6, Panel7, Panel9, Panel5, Panel8, Panel4, Panel2, Edit1, Panel3 };
inline constexpr size_t kControlCount = static_cast<size_t>(ControlId::Panel3) + 1;
