/*
 * Runs the directory chooser apart from its toolkit. It parses the design's filter list once and
 * adds a filter for each ring-file format that lacks one, then indexes it both ways. It splits the
 * current path into rows for its root and ancestors, followed by the subfolders sorted without
 * regard to case. The modal run and the Accept and Cancel handlers share DirDlgCancelled, which
 * the handlers set before they close the dialog.
 */
#include "forms/directory_dialog_logic.h"

#include <algorithm>

#include "forms/directory_dialog_design.h"
#include "forms/latin_case.h"
#include "rtl/text.h"

// showDirectoryDialog reads this once showModally returns; the button handlers write it.
bool DirDlgCancelled = false;

namespace forms {

namespace {

bool isSeparator(char c)
{
    return c == '/' || c == '\\';
}

// The length of the root that begins `path`: "c:\" (3), "\\server\share\"
// up to its share, "/" (1); 0 for a path with no root.
std::size_t rootLength(std::string_view path)
{
    // "c:" without a separator after it is not taken as a root and gives 0.
    if (path.size() >= 3 && path[1] == ':' && isSeparator(path[2]))
        return 3;
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        // A network share: its server and share name are the root.
        std::size_t separators = 0;
        // For "\\srv\share\dir" the second separator after the leading pair is the one after
        // "share", so the root is "\\srv\share\" (12). With fewer than two, as in "\\srv\share",
        // the whole path is the root.
        for (std::size_t i = 2; i < path.size(); ++i)
            if (isSeparator(path[i]) && ++separators == 2)
                return i + 1;
        return path.size();
    }
    return !path.empty() && isSeparator(path[0]) ? 1 : 0;
}

// The separator the platform's paths use, as `path` shows it.
char separatorOf(std::string_view path)
{
    // A path with no separator at all is given '/'.
    return path.find('\\') != std::string_view::npos ? '\\' : '/';
}

std::string joined(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    // The separator is added only when folder lacks a trailing one, so "c:\" and "x" join as
    // "c:\x".
    if (path.empty() || !isSeparator(path.back()))
        path += separatorOf(folder);
    return path + std::string(name);
}

// `name` with its letters in lower case, for sorting.
std::u16string folded(std::string_view name)
{
    std::u16string text = rtl::utf8ToUtf16(name);
    std::transform(text.begin(), text.end(), text.begin(), latinLower);
    return text;
}

}  // namespace

const std::vector<DirectoryFilter>& directoryFilters()
{
    // Shown name and mask, alternately, separated by "|".
    static const std::vector<DirectoryFilter> filters = [] {
        std::vector<DirectoryFilter> parsed;
        const std::string text = rtl::cp1252ToUtf8(directory_dialog_design::DirectoryFilterText);
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t nameEnd = text.find('|', at);
            if (nameEnd == std::string::npos)
                break;  // a name without a mask is no filter
            // When the last mask has no '|' after it, it runs to the end of the text, and at then
            // passes the size, which ends the loop.
            const std::size_t maskEnd = std::min(text.find('|', nameEnd + 1), text.size());
            parsed.push_back({text.substr(at, nameEnd - at), text.substr(nameEnd + 1, maskEnd - nameEnd - 1)});
            at = maskEnd + 1;
        }
        // The ring-file formats the design's list lacks, named by the first
        // word of their titles ("GPX 1.1, ..." gives "GPX Files (*.gpx)").
        for (const formats::FileFormatInfo& format : formats::fileFormats()) {
            const std::string mask = "*" + std::string(format.extension);
            if (std::none_of(parsed.begin(), parsed.end(), [&](const DirectoryFilter& f) { return f.mask == mask; })) {
                // The title is cut at its first space, comma or colon; a title with none of these
                // is kept whole.
                const std::string_view title = format.title.substr(0, format.title.find_first_of(" ,:"));
                parsed.push_back({std::string(title) + " Files (" + mask + ")", mask});
            }
        }
        return parsed;
    }();
    return filters;
}

std::string filterMask(std::int32_t index)
{
    const auto& filters = directoryFilters();
    // Any index out of range, including the -1 that directoryFilterOf returns, gives "*.*".
    if (index >= 0 && static_cast<std::size_t>(index) < filters.size())
        return filters[static_cast<std::size_t>(index)].mask;
    return std::string(directory_dialog_design::AllFilesMask);
}

std::int32_t directoryFilterOf(formats::FileFormat format)
{
    const std::string mask = "*" + std::string(formats::fileFormatInfo(format).extension);
    const auto& filters = directoryFilters();
    for (std::size_t i = 0; i < filters.size(); ++i)
        if (filters[i].mask == mask)
            return static_cast<std::int32_t>(i);
    return -1;
}

std::vector<std::string> pathChain(std::string_view current)
{
    const std::size_t root = rootLength(current);
    std::vector<std::string> chain;
    if (root > 0)
        chain.emplace_back(current.substr(0, root));
    // "c:\a\b" gives "c:\", "c:\a" and "c:\a\b". Empty segments from doubled or trailing
    // separators add no entry.
    for (std::size_t at = root; at < current.size();) {
        std::size_t end = at;
        while (end < current.size() && !isSeparator(current[end]))
            ++end;
        if (end > at)
            chain.emplace_back(current.substr(0, end));
        at = end + 1;
    }
    return chain;
}

std::vector<DirectoryRow> directoryRows(std::string_view current, std::vector<std::string> subfolders)
{
    std::vector<DirectoryRow> rows;
    const std::vector<std::string> chain = pathChain(current);
    const std::size_t root = rootLength(current);
    for (std::size_t level = 0; level < chain.size(); ++level) {
        const std::string& path = chain[level];
        const bool isRoot = level == 0 && root > 0;
        // A path with no root has no separator in its first entry, so npos + 1 gives 0 and the
        // whole entry is the name.
        const std::size_t nameStart = isRoot ? 0 : path.find_last_of("/\\") + 1;
        rows.push_back({path.substr(nameStart), path, level, true});
    }
    std::sort(subfolders.begin(), subfolders.end(), [](const std::string& a, const std::string& b) {
        const std::u16string foldedA = folded(a), foldedB = folded(b);
        // Exact byte order breaks ties between names that fold alike, such as "A" and "a". This
        // gives them a fixed order that does not depend on how the sort runs.
        return foldedA != foldedB ? foldedA < foldedB : a < b;
    });
    for (const std::string& name : subfolders)
        rows.push_back({name, joined(current, name), chain.size(), false});
    return rows;
}

bool showDirectoryDialog(DirectoryDialogView& dialog, std::int32_t filterIndex, std::string& directory)
{
    dialog.moveToDirectory(directory);
    // The flag is set before the dialog is shown, so closing it any way other than Accept counts
    // as a cancel.
    DirDlgCancelled = true;
    dialog.selectFilter(filterIndex);
    dialog.showModally();
    // The closed dialog still exists here: its destruction waits for the
    // modal call to return.
    if (DirDlgCancelled)
        return false;
    // On a cancel, `directory` is left as the caller passed it.
    directory = dialog.currentDirectory();
    return true;
}

void btnAcceptClick(DirectoryDialogView& dialog)
{
    // The flag is set before closing because showModally returns on close and its caller reads the
    // flag next.
    DirDlgCancelled = false;
    dialog.closeDialog();
}

void btnCancelClick(DirectoryDialogView& dialog)
{
    DirDlgCancelled = true;
    dialog.closeDialog();
}

}  // namespace forms
