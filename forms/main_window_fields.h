// The main window's text fields by their part of the window, for every
// toolkit: the two masked coordinate fields and the two name edits, each of
// the toolkit's own type, found by forms::MainField.
#pragma once

#include "forms/main_window_view.h"

namespace forms {

template <typename MaskedField, typename NameEdit>
struct MainWindowFields {
    MaskedField* latitude = nullptr;   // MaskEdit1
    MaskedField* longitude = nullptr;  // MaskEdit2
    NameEdit* trackfileDir = nullptr;  // edtTrackfileDir
    NameEdit* trackFileName = nullptr; // edtTrackFileName

    // The masked field that is `field`, or none.
    MaskedField* masked(MainField field) const
    {
        return field == MainField::Latitude ? latitude : field == MainField::Longitude ? longitude : nullptr;
    }

    // The name edit that is `field`, or none.
    NameEdit* nameEdit(MainField field) const
    {
        return field == MainField::TrackfileDir ? trackfileDir
             : field == MainField::TrackFileName ? trackFileName
                                                 : nullptr;
    }
};

}  // namespace forms
