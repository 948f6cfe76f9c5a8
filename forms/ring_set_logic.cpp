/*
 * Turns the Ring Set window's controls into choices (shownChoices) and back (showChoices), reads
 * those choices into a ring request through requestOf, and redraws the preview on every change.
 * Create re-reads and checks everything in the window's order, then hands a RingSetWork the set
 * and its paths; the work's wakes come back through workChange, and workEnded reports the outcome.
 * Three pieces of state link the calls. work_ is non-null exactly while work is under way, and it
 * gates Create and the enabled controls. previewFile_ caches the last centre file the preview
 * read. report_ is filled by Create and read only at the work's end. FormShow must come first, and
 * FormClose stops any work before it writes the choices to the ini file.
 */
#include "forms/ring_set_logic.h"

#include <utility>

#include "forms/create_texts.h"
#include "forms/directory_dialog_logic.h"
#include "forms/ring_set_output.h"
#include "forms/ring_set_space.h"
#include "forms/ring_set_view.h"
#include "forms/ring_set_work.h"
#include "geodesy/DS02GEO.h"
#include "ozi/DS04API.h"
#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/ordered_work.h"
#include "rtl/text.h"
#include "settings/ini_file.h"

namespace forms {

namespace {

using Control = RingSetControl;

// -------------------------------------------------------------- messages
// ASCII, so the same in Windows-1252 and UTF-8; names and paths are UTF-8.
constexpr std::string_view NoCentreFileText = "Error: No waypoint file selected. Please select one.";
// Where the window's distances take their unit, for a refusal of one written with its own.
constexpr std::string_view UnitChosen = "in the Unit box";
// Endings of the replace question: the first follows a single quoted path, the second follows a
// count and one quoted path of several.
constexpr std::string_view ReplaceOneEnd = " exists already. Replace it?";
constexpr std::string_view ReplaceManyEnd = " exist already. Replace them?";
// Openings of the Information box after a write: one quoted file path, or a count of files
// followed by the quoted directory.
constexpr std::string_view SavedOneStart = "Your ring set has been saved as ";
constexpr std::string_view SavedManyMiddle = " ring sets, one a waypoint, have been saved in ";
constexpr std::string_view NotDrawnStart = "Not drawn: ";

// Wraps the text in create_texts::Quote on both sides, so paths and names in messages are set off
// the same way everywhere.
std::string quoted(std::string_view text)
{
    return std::string(create_texts::Quote) + std::string(text) + std::string(create_texts::Quote);
}

// The unit named by the choices, or the first entry of ring::lengthUnits() when no unit has that
// name; indexOfUnit makes the same fallback, so the shown unit and the used unit agree.
const ring::LengthUnit* unitOf(const RingSetChoices& choices)
{
    const ring::LengthUnit* unit = ring::lengthUnitNamed(choices.unit);
    return unit != nullptr ? unit : &ring::lengthUnits().front();
}

// A field as a refusal names it (the window's caption), and how to mend it.
struct FieldWords {
    std::string_view caption;
    std::string_view mend;
};

// RadialStart, and any value the cases miss, leaves the switch and gets the last return.
FieldWords fieldWords(ring::RingField field)
{
    switch (field) {
    case ring::RingField::Radius: return {"Radii", "correct the radii"};
    case ring::RingField::Rings: return {"Ring count", "correct the ring count"};
    case ring::RingField::Interval: return {"Interval", "correct the interval"};
    case ring::RingField::Radials: return {"Radials", "correct the radials"};
    case ring::RingField::Points: return {"Points per ring", "correct the points per ring"};
    case ring::RingField::RadialStart: break;
    }
    return {"Radial start", "correct the radial start"};
}

// Points and RadialStart, like any unlisted value, both send the focus to the Points control.
Control controlOf(ring::RingField field)
{
    switch (field) {
    case ring::RingField::Radius: return Control::Radii;
    case ring::RingField::Rings: return Control::RingCount;
    case ring::RingField::Interval: return Control::Interval;
    case ring::RingField::Radials: return Control::Radials;
    case ring::RingField::Points:
    case ring::RingField::RadialStart: break;
    }
    return Control::Points;
}

// "Error: Radials: '4.5' is not a whole number from 0 to 3600. Please
// correct the radials.": the field, the reader's reason as halomark-ring
// gives it, and the mend.
std::string faultText(ring::RingField field, const std::string& reason)
{
    const FieldWords words = fieldWords(field);
    return "Error: " + std::string(words.caption) + ": " + reason + ". Please " + std::string(words.mend) + ".";
}

// A directory and a name joined by the platform's separator.
std::string joined(const std::string& directory, const std::string& name)
{
    // Adds the separator only when the directory ends in neither it nor '/': with a backslash
    // separator, "C:\out" and "rings.gpx" give "C:\out\rings.gpx", and "C:\out\" gives the same.
    const std::string_view separator = rtl::pathDelimiter();
    const bool separated = directory.ends_with(separator) || directory.ends_with('/');
    return directory + (separated ? "" : std::string(separator)) + name;
}

// The main window's centre in its format (decimal degrees with none), each
// coordinate whole with its hemisphere letter.
std::string centreText(const RingSetStart& start)
{
    // An index with no format, such as the -1 RingSetStart allows, gives nullptr, and decimal
    // degrees are used instead.
    const geodesy::PositionFormat* format = geodesy::positionFormatAt(start.formatIndex);
    if (format == nullptr)
        format = geodesy::positionFormatAt(geodesy::position_format::DecimalDegrees);
    // The formatters take doubles: the 80-bit centre is rounded here.
    const auto latitude = static_cast<double>(start.centre.Latitude);
    const auto longitude = static_cast<double>(start.centre.Longitude);
    // The formatters give Windows-1252 text, which is converted here so the centre line is UTF-8
    // like the other shown texts; two spaces separate the coordinates.
    return rtl::cp1252ToUtf8(format->format(geodesy::coordinate_kind::Latitude, latitude) + "  " +
                             format->format(geodesy::coordinate_kind::Longitude, longitude));
}

// Loading applies only to a PLT file, and not when a waypoint file's centres are written one file
// each. For example, Plt with centreFromFile true and oneFileEach false gives true.
bool autoLoadApplies(const RingSetChoices& choices)
{
    return choices.format == formats::FileFormat::Plt && !(choices.centreFromFile && choices.oneFileEach);
}

// An unknown name gives index 0, the same first unit that unitOf falls back to.
int indexOfUnit(std::string_view name)
{
    const auto units = ring::lengthUnits();
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i].name == name)
            return static_cast<int>(i);
    return 0;
}

// Why the centre file at `path` gives no centres, as the error box says it
// and as the preview's line says it.
struct CentreFileFault {
    std::string box;
    std::string note;
};

CentreFileFault inputFault(const std::string& path, const formats::InputError& error)
{
    if (error.line() == 0) {
        // No line read (a file of another kind, a format this build cannot
        // read): the file is named, not a line 0 of it.
        const std::string what = error.what();
        const std::string prefix = path + ":0: ";
        const std::string reason = what.starts_with(prefix) ? what.substr(prefix.size()) : what;
        return {"Error: The waypoint file " + quoted(path) + " cannot be read: " + reason +
                    ". Please select another file.",
                std::string(NotDrawnStart) + "the waypoint file cannot be read: " + reason + "."};
    }
    // A fault on a real line keeps the reader's message whole in both the box and the preview
    // note.
    return {"Error: " + std::string(error.what()) + ". Please correct the waypoint file or select another.",
            std::string(NotDrawnStart) + error.what() + "."};
}

CentreFileFault unreadableFault(const std::string& path, const rtl::InOutError& error)
{
    // The error is put into words for a read of `path`. The same words go into the box and the
    // note, each with its own framing.
    const std::string why = rtl::ioFailureExplained(rtl::IoAccess::Read, path, error);
    return {"Error: Cannot read the waypoint file " + quoted(path) + ": " + why + ". Please select another file.",
            std::string(NotDrawnStart) + "cannot read the waypoint file: " + why + "."};
}

CentreFileFault noWaypointFault(const std::string& path)
{
    return {"Error: " + quoted(path) + " holds no waypoint. Please select another file.",
            std::string(NotDrawnStart) + "the waypoint file holds no waypoint."};
}

}  // namespace

// ---------------------------------------------------------------- helpers

std::string fileNameForFormat(std::string_view fileName, formats::FileFormat format)
{
    // An empty name stays empty so that an empty field is not filled with a bare extension.
    if (fileName.empty())
        return {};
    std::string name(fileName);
    // When the name's extension belongs to a ring-file format, everything from the last '.' is
    // erased before the new extension goes on.
    if (formats::fileFormatOfPath(name) != nullptr) {
        const std::size_t point = name.rfind('.');
        name.erase(point);
    }
    return name + std::string(formats::fileFormatInfo(format).extension);
}

// The fields are read in a fixed order, and the first refusal wins. The rings come first: either
// the radii, or the count and then the interval. Then the rings are checked as a whole, then the
// points, then the radials. A refusal returns a request without a set but with the box text, the
// control to focus, and the preview line.
RingSetRequest requestOf(const RingSetChoices& choices)
{
    formats::RingSet set;
    // Every distance is read in the chosen unit. A refusal of a distance written with another unit
    // names UnitChosen as the place the unit comes from.
    const ring::DistanceWriting writing{unitOf(choices), UnitChosen};
    const auto refused = [](ring::RingField field, const std::string& reason) {
        return RingSetRequest{std::nullopt, faultText(field, reason), controlOf(field),
                              std::string(NotDrawnStart) + std::string(fieldWords(field).caption) + ": " + reason + "."};
    };
    const auto read = [&](ring::RingField field, std::string_view text) {
        return ring::setRingValue(set.rings, field, text, writing);
    };
    std::optional<ring::RingFieldFault> fault;
    // By list, only the radii are read. By count, the interval is read only once the ring count
    // has been accepted, so the first bad field is the one reported.
    if (choices.ringsByList)
        fault = read(ring::RingField::Radius, choices.radii);
    else if (!(fault = read(ring::RingField::Rings, choices.ringCount)))
        fault = read(ring::RingField::Interval, choices.interval);
    if (!fault)
        fault = ring::ringValuesFault(set.rings);
    if (fault)
        return refused(fault->field, fault->reason);
    // Points have their own reader and go into set.points, not into set.rings as the other fields
    // do.
    ring::Reading<int> points = ring::readRingPoints(choices.points);
    if (!points.value)
        return refused(ring::RingField::Points, points.fault);
    set.points = *points.value;
    if (const auto radials = read(ring::RingField::Radials, choices.radials))
        return refused(radials->field, radials->reason);
    // Each request gets the machine's thread count for the work.
    set.threads = rtl::machineThreads();
    // Empty fault texts and a default control mark a request that was accepted.
    return {std::move(set), {}, {}, {}};
}

// ------------------------------------------------------------------ logic

RingSetLogic::RingSetLogic(RingSetView& view, ozi::OziApi& ozi, std::string settingsDirectory, RingSetStart start)
    : view_(view), ozi_(ozi), settingsDirectory_(std::move(settingsDirectory)), start_(std::move(start))
{
}

RingSetLogic::~RingSetLogic() = default;

void RingSetLogic::FormShow()
{
    RingSetChoices choices;
    // A settings file that cannot be read leaves the default choices in place. FormClose then
    // refuses to write over that file and says why.
    try {
        if (const std::optional<settings::IniValues> values = settings::readIniFile(settingsDirectory_))
            choices = loadedChoices(*values);
    } catch (const rtl::InOutError&) {
        // Read tolerantly: the defaults. Closing says why nothing is kept.
    }
    // With no remembered directory, the main window's directory is used.
    if (choices.directory.empty())
        choices.directory = start_.directory;
    view_.setCentreText(centreText(start_));
    showChoices(choices);
    view_.setProgress(0, 0);
    // Enables the controls and draws the first preview from the choices just shown.
    ValuesChange();
}

void RingSetLogic::FormClose()
{
    // The work is stopped before the choices are read from the controls and written.
    if (work_) {
        work_->stop();  // its files as they were, its temporaries gone
        work_.reset();
    }
    const std::string path = settings::iniFilePath(settingsDirectory_);
    // The other sections and the comments of the file are kept as they were;
    // a file that cannot be read is not written over.
    settings::IniValues values;
    // The ini file is read again here, so storeChoices changes only its own values and the rest of
    // the file is written back as it was. A read error returns without writing.
    try {
        values = settings::readIniFile(settingsDirectory_).value_or(settings::IniValues{});
    } catch (const rtl::InOutError& error) {
        view_.showMessage(MessageKind::Error, "Error: Cannot read " + quoted(path) + ": " +
                                                  rtl::ioFailureExplained(rtl::IoAccess::Read, path, error) +
                                                  ", so the Ring Set's choices are not kept. Please make the file "
                                                  "readable.");
        return;
    }
    storeChoices(shownChoices(), values);
    try {
        settings::writeIniFile(values, settingsDirectory_);
    } catch (const rtl::InOutError& error) {
        view_.showMessage(MessageKind::Error, "Error: Cannot keep the Ring Set's choices in " + quoted(path) + ": " +
                                                  rtl::ioFailureExplained(rtl::IoAccess::Write, path, error) + ". Please make the file and its folder writable.");
    }
}

void RingSetLogic::ValuesChange()
{
    const RingSetChoices choices = shownChoices();
    enableControls(choices);
    drawPreview(choices);
}

void RingSetLogic::cmbxFormatChange()
{
    // The file name gets the new format's extension before ValuesChange, so the preview and the
    // later Create see the renamed file.
    const RingSetChoices choices = shownChoices();
    view_.setText(Control::FileName, fileNameForFormat(choices.fileName, choices.format));
    ValuesChange();
}

void RingSetLogic::btnCentreFileLookClick()
{
    std::string path = view_.text(Control::CentreFile);
    // A cancelled chooser changes nothing. A chosen file also ticks "Waypoint file", so the path
    // just picked takes effect.
    if (!view_.askForCentreFile(path))
        return;
    view_.setText(Control::CentreFile, path);
    view_.setTicked(Control::CentreFromFile, true);
    ValuesChange();
}

void RingSetLogic::btnDirLookClick()
{
    std::string directory = view_.text(Control::Directory);
    // The chooser's filter follows the format currently chosen.
    if (!view_.askForDirectory(directoryFilterOf(shownChoices().format), directory))
        return;
    view_.setText(Control::Directory, directory);
}

void RingSetLogic::btnCloseClick()
{
    view_.closeWindow();
}

void RingSetLogic::btnCancelClick()
{
    // This only asks the work to stop; the cancelled end arrives later through workChange.
    if (work_)
        work_->cancel();
}

RingSetChoices RingSetLogic::shownChoices() const
{
    RingSetChoices choices;
    choices.centreFromFile = view_.ticked(Control::CentreFromFile);
    choices.centreFile = view_.text(Control::CentreFile);
    choices.ringsByList = view_.ticked(Control::RingsByList);
    choices.ringCount = view_.text(Control::RingCount);
    choices.interval = view_.text(Control::Interval);
    choices.radii = view_.text(Control::Radii);
    const auto units = ring::lengthUnits();
    const int unit = view_.item(Control::Unit);
    // A unit index outside the list, such as -1 for no selection, gives the first unit.
    choices.unit = units[unit >= 0 && static_cast<std::size_t>(unit) < units.size() ? static_cast<std::size_t>(unit) : 0].name;
    choices.points = view_.text(Control::Points);
    choices.radials = view_.text(Control::Radials);
    const auto formatsTable = formats::fileFormats();
    const int format = view_.item(Control::Format);
    // A format index outside fileFormats() leaves the default format of RingSetChoices.
    if (format >= 0 && static_cast<std::size_t>(format) < formatsTable.size())
        choices.format = formatsTable[static_cast<std::size_t>(format)].format;
    choices.directory = view_.text(Control::Directory);
    choices.fileName = view_.text(Control::FileName);
    choices.oneFileEach = view_.ticked(Control::OneFileEach);
    choices.autoLoad = view_.ticked(Control::AutoLoad);
    return choices;
}

void RingSetLogic::showChoices(const RingSetChoices& choices)
{
    // Only one radio button of each pair is ticked; the other is cleared by the pair itself.
    view_.setTicked(choices.centreFromFile ? Control::CentreFromFile : Control::CentreOfMainWindow, true);
    view_.setText(Control::CentreFile, choices.centreFile);
    view_.setTicked(choices.ringsByList ? Control::RingsByList : Control::RingsByCount, true);
    view_.setText(Control::RingCount, choices.ringCount);
    view_.setText(Control::Interval, choices.interval);
    view_.setText(Control::Radii, choices.radii);
    view_.setItem(Control::Unit, indexOfUnit(choices.unit));
    view_.setText(Control::Points, choices.points);
    view_.setText(Control::Radials, choices.radials);
    // The format's enum value is used as its list index. shownChoices reads the value back as
    // fileFormats()[index].format, so the two mappings must agree.
    view_.setItem(Control::Format, static_cast<int>(choices.format));
    view_.setText(Control::Directory, choices.directory);
    view_.setText(Control::FileName, choices.fileName);
    view_.setTicked(Control::OneFileEach, choices.oneFileEach);
    view_.setTicked(Control::AutoLoad, choices.autoLoad);
}

void RingSetLogic::enableControls(const RingSetChoices& choices)
{
    // While Create's work is under way, only Cancel (and Close) answer.
    const bool idle = !working();
    // Every choice control, up to LastChoiceControl, follows the idle state first; Create and
    // Cancel are always opposite to each other.
    for (int c = 0; c <= static_cast<int>(LastChoiceControl); ++c)
        view_.setEnabled(static_cast<Control>(c), idle);
    view_.setEnabled(Control::Create, idle);
    view_.setEnabled(Control::Cancel, !idle);
    // While working, the choice-dependent rules below are skipped, so nothing is enabled again.
    if (!idle)
        return;
    const bool fromFile = choices.centreFromFile;
    view_.setEnabled(Control::CentreFile, fromFile);
    view_.setEnabled(Control::CentreFileLook, fromFile);
    view_.setEnabled(Control::OneFileEach, fromFile);
    // One file per waypoint takes its names from the waypoints, so the file name field is disabled
    // then.
    view_.setEnabled(Control::FileName, !(fromFile && choices.oneFileEach));
    view_.setEnabled(Control::RingCount, !choices.ringsByList);
    view_.setEnabled(Control::Interval, !choices.ringsByList);
    view_.setEnabled(Control::Radii, choices.ringsByList);
    view_.setEnabled(Control::AutoLoad, autoLoadApplies(choices));
}

void RingSetLogic::drawPreview(const RingSetChoices& choices)
{
    // The preview shows what Create would write: every centre's rings and
    // radials with its own values; nothing while a value would be refused,
    // and the line under it says which.
    PreviewShape shape;
    shape.unit = unitOf(choices);
    std::string note;
    // A refused request draws no centre at all; the note carries the refusal.
    if (RingSetRequest request = requestOf(choices); !request.set) {
        note = request.previewNote;
    } else {
        formats::RingSet& set = *request.set;
        shape.points = set.points;
        shape.radialStart = static_cast<double>(set.radialStart);
        tGeoid geoid;
        GetGeoid(set.ellipsoid, geoid);
        // A picture needs no more than doubles.
        shape.antipode = halfMeridian(static_cast<double>(geoid.SemiMajor), static_cast<double>(geoid.SemiMinor));
        if (!choices.centreFromFile) {
            set.centres.push_back({start_.centre, {}});
        } else if (const std::string path = rtl::trim(choices.centreFile); path.empty()) {
            note = std::string(NotDrawnStart) + "no waypoint file selected.";
        } else {
            // The cached read is used, so typing in other fields does not re-read the waypoint
            // file.
            const CentreFileRead& read = previewCentres(path);
            note = read.fault;
            set.centres = read.centres;
        }
        // Any single centre's fault clears all the centres: the preview shows either every centre
        // or none.
        if (const std::optional<formats::CentreFault> fault = formats::firstCentreFault(set)) {
            note = std::string(NotDrawnStart) + formats::centreFaultText(rtl::trim(choices.centreFile), set, *fault) + ".";
            set.centres.clear();
        }
        for (const formats::Centre& centre : set.centres) {
            const ring::Reading<ring::CentreRings> rings = formats::centreRings(set, centre);
            // The first centre sits at the default place, and every later one is placed relative
            // to the first.
            PreviewCentre placed = shape.centres.empty()
                                       ? PreviewCentre{}
                                       : placedFrom(set.centres.front().position, centre.position, shape.antipode);
            for (const ring::NumberedRing& each : rings.value->rings)
                placed.radii.push_back(each.radius);
            placed.radials = rings.value->radials;
            placed.radialLength = static_cast<double>(rings.value->radialLength.metres);
            shape.centres.push_back(std::move(placed));
        }
    }
    const PreviewDrawing drawing = previewDrawing(shape, view_.previewWidth(), view_.previewHeight());
    // The fold note replaces any other note.
    if (drawing.folded)
        note = "Past the antipode, " + previewDistanceText(shape.antipode, *shape.unit) +
               " away, a ring or radial folds back towards its centre: drawn where it lies.";
    view_.showPreview(drawing);
    view_.setPreviewNote(note);
}

const RingSetLogic::CentreFileRead& RingSetLogic::previewCentres(const std::string& path)
{
    // The cache holds one file, keyed on its path and its version. A different path, or the same
    // file changed since the last read, reads it again. The returned reference is valid until the
    // next call.
    const std::optional<rtl::FileVersion> version = rtl::fileVersion(path);
    if (!previewFile_ || previewFile_->path != path || previewFile_->version != version) {
        previewFile_ = CentreFileRead{path, version, {}, {}};
        try {
            // Faults are kept as preview notes here; Create reads the file again and shows the box
            // texts instead.
            previewFile_->centres = formats::readCentres(path);
            if (previewFile_->centres.empty())
                previewFile_->fault = noWaypointFault(path).note;
        } catch (const formats::InputError& error) {
            previewFile_->fault = inputFault(path, error).note;
        } catch (const rtl::InOutError& error) {
            previewFile_->fault = unreadableFault(path, error).note;
        }
    }
    return *previewFile_;
}

void RingSetLogic::fail(RingSetControl control, const std::string& text)
{
    // The box is shown before the focus moves to the control to correct.
    view_.showMessage(MessageKind::Error, text);
    view_.focus(control);
}

std::optional<std::vector<formats::Centre>> RingSetLogic::centres(const RingSetChoices& choices)
{
    // From the main window, the only centre is its own, with empty waypoint values.
    if (!choices.centreFromFile)
        return std::vector<formats::Centre>{{start_.centre, {}}};
    const std::string path = rtl::trim(choices.centreFile);
    if (path.empty()) {
        fail(Control::CentreFile, std::string(NoCentreFileText));
        return std::nullopt;
    }
    try {
        // The file is read fresh at Create, not taken from the preview's cache.
        std::vector<formats::Centre> read = formats::readCentres(path);
        if (!read.empty())
            return read;
        fail(Control::CentreFile, noWaypointFault(path).box);
    } catch (const formats::InputError& error) {
        fail(Control::CentreFile, inputFault(path, error).box);
    } catch (const rtl::InOutError& error) {
        fail(Control::CentreFile, unreadableFault(path, error).box);
    }
    return std::nullopt;
}

void RingSetLogic::btnCreateClick()
{
    // A click while work is under way is ignored.
    if (working())
        return;
    RingSetChoices choices = shownChoices();
    // The centres are checked before the ring values, so a waypoint-file fault is reported first.
    std::optional<std::vector<formats::Centre>> centreList = centres(choices);
    if (!centreList)
        return;
    RingSetRequest request = requestOf(choices);
    if (!request.set) {
        fail(request.faultControl, request.fault);
        return;
    }
    formats::RingSet& set = *request.set;
    set.centres = std::move(*centreList);
    // Each waypoint's own values are honoured and refused as halomark-ring
    // honours and refuses them.
    const std::string centreFile = choices.centreFromFile ? rtl::trim(choices.centreFile) : std::string();
    if (const std::optional<formats::CentreFault> fault = formats::firstCentreFault(set)) {
        fail(Control::CentreFile,
             "Error: " + formats::centreFaultText(centreFile, set, *fault) + ". Please correct the waypoint file.");
        return;
    }

    // Where the files go, checked before any work.
    const std::string directory = rtl::trim(choices.directory);
    if (const std::optional<std::string> fault = directoryFault(directory)) {
        fail(Control::Directory, *fault);
        return;
    }
    // One file each applies only to centres from a file; the main window's single centre always
    // gives one file.
    const bool oneFileEach = choices.centreFromFile && choices.oneFileEach;
    std::vector<std::string> paths;
    if (oneFileEach) {
        // Each centre's file name comes from formats::fileNamesFor with the format's extension,
        // joined to the directory.
        for (const std::string& name :
             formats::fileNamesFor(set.centres, formats::fileFormatInfo(choices.format).extension))
            paths.push_back(joined(directory, name));
    } else {
        const std::string name = fileNameForFormat(rtl::trim(choices.fileName), choices.format);
        if (const std::optional<std::string> fault = fileNameFault(name)) {
            fail(Control::FileName, *fault);
            return;
        }
        if (const std::optional<std::string> fault = create_texts::deviceNameFault(name)) {
            fail(Control::FileName, *fault);
            return;
        }
        // The field is set to the name that will be written, with its extension added or replaced.
        view_.setText(Control::FileName, name);
        paths.push_back(joined(directory, name));
    }
    // For per-waypoint files, a bad path is mended by choosing another directory; for a single
    // file, by choosing another name.
    const Control pathControl = oneFileEach ? Control::Directory : Control::FileName;
    const std::string_view mend = oneFileEach ? "Please choose another directory." : "Please choose another file name.";
    for (const std::string& path : paths)
        if (const std::optional<std::string> fault = targetFault(path, centreFile, mend)) {
            fail(pathControl, *fault);
            return;
        }
    // The whole set's byte count in the chosen format is compared with the directory's free space,
    // and the focus goes to Points on a refusal.
    if (const std::optional<std::string> fault =
            spaceFault(ringSetBytes(set, choices.format), freeBytes(directory), directory)) {
        fail(Control::Points, *fault);
        return;
    }

    // The confirmation is asked only for the main window's centre with both coordinates exactly
    // zero. Any answer but Yes ends Create.
    if (!choices.centreFromFile && start_.centre.Latitude == 0 && start_.centre.Longitude == 0 &&
        view_.showMessage(MessageKind::Confirmation, std::string(create_texts::ZeroCentreText)) != MessageAnswer::Yes)
        return;
    // Only files are replaced: anything else at a path was refused above.
    std::vector<std::string> existing;
    // Only regular files count toward the replace question; other kinds of path were already
    // refused by targetFault.
    for (const std::string& path : paths)
        if (rtl::pathKind(path) == rtl::TargetKind::RegularFile)
            existing.push_back(path);
    if (!existing.empty()) {
        // For three existing files, the question reads: Warning: 3 of the files, "first path"
        // among them, exist already. Replace them?
        const std::string question = existing.size() == 1
            ? "Warning: " + quoted(existing.front()) + std::string(ReplaceOneEnd)
            : "Warning: " + std::to_string(existing.size()) + " of the files, " + quoted(existing.front()) +
                  " among them," + std::string(ReplaceManyEnd);
        if (view_.showMessage(MessageKind::Confirmation, question) != MessageAnswer::Yes)
            return;
    }

    // Loading into OziExplorer is recorded only for a single file, when it is asked for and
    // autoLoadApplies holds.
    report_ = {paths, directory, oneFileEach, !oneFileEach && choices.autoLoad && autoLoadApplies(choices)};
    // The work's callback calls the view's wakeFromWork, which calls back into workChange on the
    // window's thread.
    work_ = std::make_unique<RingSetWork>(RingSetWork::Job{std::move(set), choices.format, std::move(paths), oneFileEach},
                                          [this] { view_.wakeFromWork(); });
    // work_ is now set, so enableControls greys out the choices and enables Cancel.
    enableControls(choices);
    view_.setProgress(0, work_->ringsInAll());
    view_.focus(Control::Cancel);
}

void RingSetLogic::workChange()
{
    // Without this check, a wake queued before workEnded took the work would use a null work_.
    if (!work_)
        return;  // a wake that came after the end was taken
    // woken is called before the progress is read, so the counts shown are current.
    work_->woken();
    view_.setProgress(work_->ringsDone(), work_->ringsInAll());
    if (work_->ended())
        workEnded();
}

void RingSetLogic::workEnded()
{
    // The work is moved out first, so working() is false when enableControls runs, and the
    // controls come back.
    const std::unique_ptr<RingSetWork> work = std::move(work_);
    const RingSetWork::Outcome outcome = work->finish();
    view_.setProgress(0, 0);
    enableControls(shownChoices());
    switch (outcome) {
    case RingSetWork::Outcome::Cancelled:
        view_.focus(Control::Create);
        return;
    case RingSetWork::Outcome::Failed:
        try {
            // Only write errors are caught and shown; any other exception leaves workChange.
            std::rethrow_exception(work->failure());
        } catch (const rtl::InOutError& error) {
            // The file named, and what is wrong with it in words.
            const std::string path = error.path().empty() ? work->failedPath() : error.path();
            fail(Control::Directory, "Error: Cannot write " + quoted(path) + ": " +
                                         rtl::ioFailureExplained(rtl::IoAccess::Write, path, error) +
                                         ". Please choose another directory or file name.");
        }
        return;
    case RingSetWork::Outcome::Written:
        break;
    }
    view_.focus(Control::Create);
    std::string message;
    // The Information box names the file count and the directory for per-waypoint files, or the
    // single path otherwise.
    if (report_.oneFileEach) {
        message = "Your " + std::to_string(report_.paths.size()) + std::string(SavedManyMiddle) +
                  quoted(report_.directory);
    } else {
        message = std::string(SavedOneStart) + quoted(report_.paths.front());
        if (report_.load) {
            // A return of 0 counts as loaded, and the message adds the track number; anything else
            // adds the not-loaded text.
            if (ozi_.oziLoadTRKfile(ring::CreateTrackNumber, report_.paths.front()) == 0)
                message += std::string(create_texts::LoadedText) + std::to_string(ring::CreateTrackNumber);
            else
                message += std::string(create_texts::NotLoadedText);
        }
    }
    view_.showMessage(MessageKind::Information, message);
}

}  // namespace forms
