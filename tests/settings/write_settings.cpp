// Writes a settings file with the given choices, through the program's own
// record and SaveConfig, for scripts that start the program with chosen
// settings (scripts/take-screenshot.sh) without retyping the record's layout:
//   write_settings DIR FORMAT RADIUS TRACKFILE_DIR TRACKFILE_NAME [AUTOLOAD]
// DIR the folder of the file (it gets DIR/Halomark.Cfg); FORMAT the position
// format index 0..2; RADIUS metres; the texts UTF-8; AUTOLOAD 0 or 1.
#include <cstdio>
#include <exception>
#include <string>

#include "settings/settings_file.h"
#include "settings/settings_text.h"

int main(int argc, char** argv)
{
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "usage: %s DIR FORMAT RADIUS TRACKFILE_DIR TRACKFILE_NAME [AUTOLOAD]\n", argv[0]);
        return 2;
    }
    try {
        TConfigRecord record;
        record.LatLonFormat = std::stoi(argv[2]);
        record.RingRadius = std::stoi(argv[3]);
        settings::storeText(record.TrackfileDir, argv[4]);
        settings::storeText(record.TrackFileName, argv[5]);
        record.AutoLoad = argc == 7 && std::string(argv[6]) != "0" ? 1 : 0;
        std::string directory = argv[1];
        if (!directory.ends_with('/'))
            directory += '/';
        SaveConfig(record, directory);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
