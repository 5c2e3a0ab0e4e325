/*
 * Turns error codes into German message boxes and wraps opening and closing a file with a change
 * of mouse cursor. ui_fopen reports its own failures through ui_dos_error_box, while drive faults
 * come in through ui_critical_error_handler.
 */
#include "wintk/dos_errors.h"

#include "platform/cp437.h"
#include "platform/format.h"
#include "wintk/icons.h"
#include "wintk/message_box.h"
#include "wintk/mouse.h"

#include <array>
#include <utility>

namespace {

constexpr int sharing_not_installed = 1;

// Without the mark at its end.
std::string dos_error_text(int error) {
    // The known texts end in a blank, because ui_dos_error_box appends a colon when a file name
    // follows and an exclamation mark otherwise.
    switch (error) {
    case sharing_not_installed: return "Sharing-Software fehlt ";
    case dos::error::file_not_found: return "Datei nicht gefunden ";
    case dos::error::path_not_found: return "Pfad nicht gefunden ";
    case dos::error::too_many_open_files: return "Zu viele Dateien geöffnet ";
    case dos::error::access_denied: return "Zugriff auf Datei verweigert ";
    case dos::error::invalid_handle: return "Datei nicht geöffnet ";
    case dos::error::invalid_access_mode: return "Unerlaubter Zugriffsmodus ";
    default: return dos::format("DOS-Fehler Nr. %3d", error);
    }
}

std::string critical_error_text(std::uint8_t code) {
    constexpr std::array texts = {
        "Diskette ist schreibgeschützt.",
        "Zugriff auf unbekanntes Gerät.",
        "Laufwerk nicht bereit.",
        "Unbekannter Befehl.",
        "Prüfsummen-Fehler.",
        "Falsche Datenlänge.",
    };
    // The code is unsigned, so one comparison guards the index: 2 gives "Laufwerk nicht bereit.",
    // 6 and above the numbered text.
    return code < texts.size() ? texts[code] : dos::format("Hardware-Fehler Nr. %3d", code);
}

} // namespace

void ui_dos_error_box(int error, const char* file_name) {
    if (error == 0)
        return;
    ui_texts lines = {cp437(dos_error_text(error)) + (file_name ? ':' : '!')};
    // The name is cut after its conversion to code page 437, where each character is one byte.
    if (file_name)
        lines.push_back(cp437(file_name).substr(0, ui_message_line_room(*ui_bomb_icon())));
    ui_message_box(ui_bomb_icon(), "DOS-Fehler", lines, {"OK"});
}

void ui_critical_error_handler(int error_value) {
    // The error may strike in the middle of drawing, but the box needs the mouse cursor.
    const int hides = 1 - ui_mouse_level;
    for (int i = 0; i < hides; ++i)
        ui_mouse_show();
    // Just the low byte counts, so 0x0102 is treated as 2.
    const auto code = static_cast<std::uint8_t>(error_value);
    ui_message_box(ui_bomb_icon(), "Hardware-Fehler", {cp437(critical_error_text(code))}, {"OK"});
    for (int i = 0; i < hides; ++i)
        ui_mouse_hide();
}

dos::file ui_fopen(const char* name, std::string_view mode) {
    dos::file stream = dos::fopen(name, mode);
    if (stream)
        ui_mouse_set_cursor(ui_cursor_disk);
    else
        ui_dos_error_box(dos::last_error(), name);
    return stream;
}

bool ui_fclose(dos::file stream) {
    // The arrow returns even for a null stream, or while another file is still open.
    ui_mouse_set_cursor(ui_cursor_arrow);
    return dos::close(std::move(stream));
}
