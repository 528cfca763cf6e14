#include "Form1Menu.h"

#include <array>

#include "toolkit/WindowError.h"

namespace {

constexpr std::array<MenuEntry, 18> kEntries{{
    {"mmf", MenuEntryKind::Menu, L"Файл", kMenuNone, false},
    {"mmop", MenuEntryKind::Item, L"Открыть папку", kCmdOpenFolder, true},
    {"mmof", MenuEntryKind::Item, L"Открыть файл", kCmdOpenFiles, true},
    {"mmc", MenuEntryKind::Item, L"Скрыть - X", kCmdHide, true},
    {"mmp", MenuEntryKind::Item, L"Показать - Z", kCmdShow, true},
    {"mmv", MenuEntryKind::Item, L"Выход", kCmdExit, true},
    {"mmc2", MenuEntryKind::Menu, L"Список", kMenuNone, false},
    {"mms", MenuEntryKind::Item, L"Сохранить ", kCmdSave, true},
    {"mmu", MenuEntryKind::Item, L"Удалить - Delete", kCmdDelete, true},
    {"mmuv", MenuEntryKind::Item, L"Удалить всё", kCmdDeleteAll, true},
    {"mmo", MenuEntryKind::Item, L"Отменить изменения", kCmdUndo, true},
    {"mmi", MenuEntryKind::Item, L"Изменить пароль", kCmdChangePassword, true},
    {"mmc3", MenuEntryKind::BarItem, L"Справка", kCmdHelp, true},
    {"mmo2", MenuEntryKind::Menu, L"Открыть", kMenuNone, false},
    {"mmb1", MenuEntryKind::Item, L"Открыть файл - B, Enter", kCmdOpenFile, true},
    {"mmn1", MenuEntryKind::Item, L"Открыть папку с файлом - N", kCmdOpenContaining, true},
    {"N4", MenuEntryKind::Separator, L"-", kMenuNone, true},
    {"mmm1", MenuEntryKind::Item, L"Открыть папку - M, Enter", kCmdOpenFolderEntry, true},
}};

constexpr std::array<int, 3> kLockedMenus{0, 1, 3};

UINT EnabledFlag(const MenuEntry& entry) { return entry.enabled ? MF_ENABLED : MF_GRAYED; }

void Check(BOOL ok) {
  if (!ok) throw WindowError("AppendMenuW");
}

}  // namespace

std::span<const int> LockedMenuPositions() { return kLockedMenus; }

HMENU BuildMainMenu() {
  HMENU bar = ::CreateMenu();
  if (bar == nullptr) throw WindowError("CreateMenu");
  // Until the bar is handed to the window, it is ours to destroy on failure.
  struct BarOwner {
    HMENU menu;
    ~BarOwner() {
      if (menu != nullptr) ::DestroyMenu(menu);
    }
  } owner{bar};

  HMENU current = nullptr;
  for (const MenuEntry& entry : kEntries) {
    switch (entry.kind) {
      case MenuEntryKind::Menu:
        current = ::CreatePopupMenu();
        if (current == nullptr) throw WindowError("CreatePopupMenu");
        // Once appended, the menu belongs to the bar.
        if (!::AppendMenuW(bar, MF_POPUP | MF_STRING | EnabledFlag(entry), reinterpret_cast<UINT_PTR>(current),
                           entry.caption)) {
          ::DestroyMenu(current);
          throw WindowError("AppendMenuW");
        }
        break;
      case MenuEntryKind::Item:
        Check(::AppendMenuW(current, MF_STRING | EnabledFlag(entry), entry.command, entry.caption));
        break;
      case MenuEntryKind::Separator:
        Check(::AppendMenuW(current, MF_SEPARATOR, 0, nullptr));
        break;
      case MenuEntryKind::BarItem:
        Check(::AppendMenuW(bar, MF_STRING | EnabledFlag(entry), entry.command, entry.caption));
        current = nullptr;
        break;
    }
  }
  owner.menu = nullptr;
  return bar;
}
