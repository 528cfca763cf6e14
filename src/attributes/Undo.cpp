#include "attributes/Undo.h"

#include "attributes/Attributes.h"
#include "attributes/Reconcile.h"
#include "list/Entry.h"
#include "list/ListWidth.h"
#include "list/ManyRowsChange.h"
#include "platform/HourglassCursor.h"

void UndoChanges(ProgramState& state, Platform& platform) {
  if (!state.ListModified) return;
  const BetweenRows stayResponsive = [&platform] { platform.ui.StayResponsive(); };
  ChangeManyRows(state, [&] { platform.list.SetText(state.SavedListText, stayResponsive); });
  const int count = platform.list.Count();
  if (count == 0) return;
  {
    // Unhide every listed item first, so that an item hidden since the save
    // under a marker that now says shown becomes visible again; the pass
    // below hides again what the restored markers say is hidden.
    HourglassCursor hourglass(platform.ui);
    for (int i = 0; i < count; ++i) {
      if (i > 0) stayResponsive();
      const std::string path = PathOf(platform.list.Line(i));
      if (IsHiddenOnDisk(platform.disk.FileGetAttr(path)))
        (void)platform.disk.FileSetAttr(path, kShownAttributes);  // a refused write is passed over
    }
  }
  state.WidestWidth = state.SavedWidth;
  platform.list.SetHorizontalExtent(HorizontalExtentFor(state.SavedWidth));
  // The rows are the saved text's, just put in.
  ReconcileEntries(state, platform, FocusList::No, state.SavedListText);
}
