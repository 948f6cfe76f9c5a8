#include "forms/main_window_logic.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "forms/create_texts.h"
#include "forms/main_window_design.h"
#include "forms/main_window_view.h"
#include "geodesy/DS02GEO.h"
#include "ozi/DS04API.h"
#include "rtl/errors.h"
#include "rtl/file_io.h"
#include "rtl/text.h"
#include "settings/settings_text.h"

namespace forms {

namespace {

// -------------------------------------------------------------- messages
// The window's texts, Windows-1252 as everywhere inside the program.
constexpr std::string_view OziNotFoundText = "OziExplorer NOT found. Set centre manually.";
constexpr std::string_view ZeroRadiusText =
    "Error: Cannot create a zero-metre diameter ring. Please select a real diameter.";
using create_texts::LoadedText;
using create_texts::NoDirectoryText;
using create_texts::NoFileNameText;
using create_texts::NotLoadedText;
using create_texts::Quote;
using create_texts::ZeroCentreText;
constexpr std::string_view SavedStart = "Your ";
constexpr std::string_view SavedMiddle = "m range ring has been saved as ";

// ------------------------------------------------------ the Create command
constexpr std::int32_t TrackFileFilter = create_texts::TrackFileFilter;

// A core text (Windows-1252) as the window takes it (UTF-8).
std::string toView(std::string_view cp1252)
{
    return rtl::cp1252ToUtf8(cp1252);
}

// Centre's latitude (kind 1) or longitude (kind 2) from the text
// (Windows-1252) of its field in `format`; a value beyond the pole or the
// antimeridian is refused with a text that names the limit.
double parsedCoordinate(const geodesy::PositionFormat& format, std::int32_t kind, std::string_view text)
{
    const double degrees = format.parse(kind, text);
    const double limit = geodesy::coordinateLimit(kind);
    if (!(degrees >= -limit && degrees <= limit)) {
        const bool latitude = kind == geodesy::coordinate_kind::Latitude;
        throw rtl::Exception(std::string(latitude ? "The latitude \"" : "The longitude \"") + rtl::trim(std::string(text))
                             + "\" lies beyond " + std::to_string(static_cast<int>(limit))
                             + (latitude ? "\xB0 north or south" : "\xB0 east or west"));
    }
    return degrees;
}

// Throws when `utf8Name`, the directory or file name of `what`, holds more
// than the settings record keeps in a field of `capacity` bytes, so that the
// name written is always the name shown.
void checkStoredLength(std::string_view utf8Name, std::size_t capacity, std::string_view what)
{
    if (settings::encodeText(utf8Name, std::string::npos).size() > capacity)
        throw rtl::Exception(std::string(what) + " is longer than the " + std::to_string(capacity)
                             + " characters the settings keep");
}

constexpr auto DirectoryCapacity = static_cast<std::size_t>(main_window_design::DirectoryMaxLength);
constexpr auto FileNameCapacity = static_cast<std::size_t>(main_window_design::FileNameMaxLength);
constexpr std::string_view DirectoryWhat = "The directory name";
constexpr std::string_view FileNameWhat = "The file name";

// A stored format index as the format group can select it: one beyond the
// last selects the last, a negative one none (-1).
std::int32_t selectableFormat(std::int32_t stored)
{
    const auto last = static_cast<std::int32_t>(geodesy::positionFormats().size()) - 1;
    return stored < 0 ? -1 : std::min(stored, last);
}

}  // namespace

MainWindowLogic::MainWindowLogic(MainWindowView& view, ozi::OziApi& ozi, std::string settingsDirectory)
    : view_(view), ozi_(ozi), settingsDirectory_(std::move(settingsDirectory))
{
}

// ------------------------------------------------------------------ start

void MainWindowLogic::FormCreate()
{
    // A settings file that cannot be read is reported, and the controls keep
    // their designed values; OziExplorer is still looked for, so that a
    // missing or damaged file does not cut the link for the whole run.
    bool loaded = false;
    try {
        LoadConfig(Config, settingsDirectory_);
        loaded = true;
    } catch (const rtl::InOutError&) {
        view_.reportCurrentException();
    }
    if (loaded) {
        // Each change runs its handler, as the user's click would.
        const std::int32_t shownFormat = view_.formatIndex();
        const std::int32_t storedFormat = selectableFormat(Config.LatLonFormat);
        view_.setFormatIndex(storedFormat);
        if (storedFormat != shownFormat && storedFormat >= 0)
            RadioGroup1Click();
        view_.setRadius(Config.RingRadius);
        view_.setFieldText(MainField::TrackfileDir, settings::readText(Config.TrackfileDir));
        view_.setFieldText(MainField::TrackFileName, settings::readText(Config.TrackFileName));
        const bool shownTick = view_.autoLoadTicked();
        const bool storedTick = Config.AutoLoad != 0;
        view_.setAutoLoadTicked(storedTick);
        if (storedTick != shownTick)
            chkbxAutoLoadClick();
    }

    if (ozi_.oziFindOzi() == 0) {
        OziLinked = true;
        ozi_.oziMapDblClickON(&MapDblClick);
    } else {
        OziLinked = false;
        view_.showMessage(MessageKind::Warning, toView(OziNotFoundText));
    }
}

// ------------------------------------------------------------------ close

void MainWindowLogic::FormClose()
{
    Config.LatLonFormat = view_.formatIndex();
    Config.RingRadius = view_.radius();
    settings::storeText(Config.TrackfileDir, view_.fieldText(MainField::TrackfileDir));
    settings::storeText(Config.TrackFileName, view_.fieldText(MainField::TrackFileName));
    Config.AutoLoad = view_.autoLoadTicked() ? 1 : 0;
    // A settings file that cannot be written is reported; the window closes
    // all the same, and the link with it.
    try {
        SaveConfig(Config, settingsDirectory_);
    } catch (const rtl::InOutError&) {
        view_.reportCurrentException();
    }
    if (OziLinked)
        ozi_.oziCloseApi();
}

// --------------------------------------------------------------- position

void MainWindowLogic::RadioGroup1Click()
{
    ShowPositionInFormat();
}

void MainWindowLogic::ShowPositionInFormat()
{
    if (const geodesy::PositionFormat* format = geodesy::positionFormatAt(view_.formatIndex())) {
        view_.setCoordinateMasks(format->masks.latitude, format->masks.longitude);
        // The formatters take doubles: the 80-bit centre is rounded here.
        view_.setFieldText(MainField::Latitude,
                           format->format(geodesy::coordinate_kind::Latitude, static_cast<double>(Centre.Latitude)));
        view_.setFieldText(MainField::Longitude,
                           format->format(geodesy::coordinate_kind::Longitude, static_cast<double>(Centre.Longitude)));
        // Both fields show Centre now.
        latitudeRefused_ = longitudeRefused_ = false;
    }
    Config.LatLonFormat = view_.formatIndex();
}

void MainWindowLogic::MaskEdit1Enter()
{
    if (!OziLinked)
        return;
    const ozi::DblClickPosition captured = ozi::lastDblClick();
    // A latitude of 0 is nothing captured, the equator included.
    if (captured.DblClickLat == 0)
        return;
    Centre.Latitude = captured.DblClickLat;  // widened exactly
    Centre.Longitude = captured.DblClickLon;
    ShowPositionInFormat();
}

void MainWindowLogic::readCoordinate(std::int32_t kind)
{
    const geodesy::PositionFormat* format = geodesy::positionFormatAt(view_.formatIndex());
    if (format == nullptr)
        return;
    const bool latitude = kind == geodesy::coordinate_kind::Latitude;
    bool& refused = latitude ? latitudeRefused_ : longitudeRefused_;
    refused = true;  // until the text has been read
    const double degrees = parsedCoordinate(*format, kind, view_.fieldText(latitude ? MainField::Latitude : MainField::Longitude));
    (latitude ? Centre.Latitude : Centre.Longitude) = degrees;
    refused = false;
}

void MainWindowLogic::MaskEdit1Exit()
{
    readCoordinate(geodesy::coordinate_kind::Latitude);
}

void MainWindowLogic::MaskEdit2Exit()
{
    readCoordinate(geodesy::coordinate_kind::Longitude);
}

// --------------------------------------------------------------- settings

void MainWindowLogic::edtTrackfileDirExit()
{
    const std::string directory = view_.fieldText(MainField::TrackfileDir);
    checkStoredLength(directory, DirectoryCapacity, DirectoryWhat);
    settings::storeText(Config.TrackfileDir, directory);
}

void MainWindowLogic::edtTrackFileNameExit()
{
    const std::string fileName = view_.fieldText(MainField::TrackFileName);
    checkStoredLength(fileName, FileNameCapacity, FileNameWhat);
    settings::storeText(Config.TrackFileName, fileName);
}

void MainWindowLogic::spndtRadiusExit()
{
    Config.RingRadius = view_.radius();
}

void MainWindowLogic::chkbxAutoLoadClick()
{
    Config.AutoLoad = view_.autoLoadTicked() ? 1 : 0;
}

void MainWindowLogic::btnDirLookClick()
{
    std::string directory = view_.fieldText(MainField::TrackfileDir);
    if (!view_.askForDirectory(TrackFileFilter, directory))
        return;
    checkStoredLength(directory, DirectoryCapacity, DirectoryWhat);
    view_.setFieldText(MainField::TrackfileDir, directory);
    settings::storeText(Config.TrackfileDir, directory);
}

// ---------------------------------------------------------------- Create

void MainWindowLogic::btnExecuteClick()
{
    // A field that refused its text still shows it: read again, with the
    // focus in it, so that its error stands in Create's way.
    if (latitudeRefused_) {
        view_.focusField(MainField::Latitude);
        MaskEdit1Exit();
    }
    if (longitudeRefused_) {
        view_.focusField(MainField::Longitude);
        MaskEdit2Exit();
    }
    const std::int32_t radius = view_.radius();
    if (radius == 0) {
        view_.showMessage(MessageKind::Error, toView(ZeroRadiusText));
        view_.focusField(MainField::Radius);
        return;
    }
    const std::string directory = settings::readText(Config.TrackfileDir);
    if (directory.empty()) {
        view_.showMessage(MessageKind::Error, toView(NoDirectoryText));
        view_.focusField(MainField::TrackfileDir);
        return;
    }
    const std::string fileName = settings::readText(Config.TrackFileName);
    if (fileName.empty()) {
        view_.showMessage(MessageKind::Error, toView(NoFileNameText));
        view_.focusField(MainField::TrackFileName);
        return;
    }
    if (const std::optional<std::string> fault = create_texts::deviceNameFault(rtl::trim(fileName))) {
        view_.showMessage(MessageKind::Error, *fault);
        view_.focusField(MainField::TrackFileName);
        return;
    }
    if (Centre.Latitude == 0 && Centre.Longitude == 0
        && view_.showMessage(MessageKind::Confirmation, toView(ZeroCentreText)) != MessageAnswer::Yes)
        return;

    const std::string radiusText = std::to_string(radius);
    const std::string path = rtl::trim(directory) + std::string(rtl::pathDelimiter()) + rtl::trim(fileName);
    ring::writeRingFile(ring::createCommandRing(Centre, radius), path);

    // The path is UTF-8 already, the rest of the message Windows-1252.
    std::string message = toView(std::string(SavedStart) + radiusText + std::string(SavedMiddle) + std::string(Quote))
                        + path + toView(Quote);
    if (view_.autoLoadTicked()) {
        if (ozi_.oziLoadTRKfile(ring::CreateTrackNumber, path) == 0)
            message += toView(LoadedText) + std::to_string(ring::CreateTrackNumber);
        else
            message += toView(NotLoadedText);
    }
    view_.showMessage(MessageKind::Information, message);
}

// ------------------------------------------------------------------ menu

void MainWindowLogic::RingSet1Click()
{
    view_.showRingSetWindow({Centre, view_.formatIndex(), settings::readText(Config.TrackfileDir)});
}

void MainWindowLogic::PrinterSetup1Click()
{
    view_.showPrinterSetup();
}

void MainWindowLogic::Exit1Click()
{
    view_.closeWindow();
}

void MainWindowLogic::Help1Click()
{
    view_.showHelpWindow();
}

}  // namespace forms
