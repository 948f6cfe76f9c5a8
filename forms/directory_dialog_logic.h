// The directory chooser's logic (unit DD99DIR), for every toolkit: its
// filter list, the rows of its directory list, and ShowDirectoryDialog with
// its Accept and Cancel, behind forms::DirectoryDialogView. Paths are UTF-8,
// absolute and clean, in the platform's notation: "/" and "/home/ann" here,
// "c:\" and "c:\Maps" on Windows (a root keeps its separator, no other path
// ends in one).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/formats.h"

// True unless the dialog was last left with Accept.
extern bool DirDlgCancelled;

namespace forms {

// ------------------------------------------------------------- filters

struct DirectoryFilter {
    std::string caption;  // shown in the filter box (UTF-8)
    std::string mask;     // the file list's wildcard, "*.plt"
};

// The filter list of the design (forms/directory_dialog_design.h), in order,
// then one for each ring-file format that it lacks (formats::fileFormats():
// "GPX Files (*.gpx)", ...).
const std::vector<DirectoryFilter>& directoryFilters();

// The mask of filter `index` (0..directoryFilters().size() - 1); every other
// index (no filter chosen) gives "*.*", which lists every file.
std::string filterMask(std::int32_t index);

// The filter that lists the files of `format`: TrackFileFilter for a track.
std::int32_t directoryFilterOf(formats::FileFormat format);

// ------------------------------------------------------ directory list

struct DirectoryRow {
    std::string text;   // what the row shows: the root's path, else a folder's name
    std::string path;   // the folder the row opens
    std::size_t level;  // nesting: 0 for the root
    bool open;          // on the way to the current folder, or the current one itself
};

// The folders from the root down to `current`, root first.
std::vector<std::string> pathChain(std::string_view current);

// The directory list at `current`: the chain from the root down to it, open,
// then its `subfolders` (names) one level deeper, sorted by name regardless of
// the case of their letters (forms/latin_case.h). The current folder's row is
// the last open one.
std::vector<DirectoryRow> directoryRows(std::string_view current, std::vector<std::string> subfolders);

// ------------------------------------------------------------- the flow

// The dialog as its logic sees it.
class DirectoryDialogView {
public:
    virtual ~DirectoryDialogView() = default;

    // Moves the directory list to `path` (UTF-8) when it names an existing
    // directory; the drive box and the file list follow. Returns whether it moved.
    virtual bool moveToDirectory(const std::string& path) = 0;
    // Selects filter `index` and lists the files its mask (filterMask) matches.
    virtual void selectFilter(std::int32_t index) = 0;
    // The directory list's current directory.
    virtual std::string currentDirectory() const = 0;
    // Shows the dialog modally; returns once it is closed.
    virtual void showModally() = 0;
    // Closes the dialog; it is destroyed once the modal call has returned.
    virtual void closeDialog() = 0;
};

// ShowDirectoryDialog's work on an existing dialog: filter `filterIndex`, at
// `directory` when that names an existing directory, shown modally. Returns
// true and the chosen directory in `directory` on Accept; false, with
// `directory` unchanged, otherwise (Cancel, the close box, Alt+F4).
bool showDirectoryDialog(DirectoryDialogView& dialog, std::int32_t filterIndex, std::string& directory);

// The dialog's handlers: Accept and Cancel; the close box and Alt+F4 count as
// Cancel.
void btnAcceptClick(DirectoryDialogView& dialog);
void btnCancelClick(DirectoryDialogView& dialog);

}  // namespace forms
