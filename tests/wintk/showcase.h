// A window with every kind of control and with nested menus, for the tests and for the picture in the docs.
#pragma once

#include "platform/cp437.h"
#include "wintk/field.h"
#include "wintk/menu_bar.h"
#include "wintk/picture.h"

#include <vector>

// The toolkit must be running. The window is open and active while this object lives.
struct showcase {
    // Needs room on the screen for 600 by 320 pixels from x, y, and saves the background it
    // covers.
    showcase(int x, int y);
    // The members live on until this body has run, so the descriptors outlast the items that refer
    // to them.
    ~showcase();
    // Entries hold the addresses of menus in the same object. A copy's entries would still point
    // into the original, and two destructors would close the same window.
    showcase(const showcase&) = delete;
    showcase& operator=(const showcase&) = delete;

    static constexpr int on = UI_ENTRY_ENABLED;
    // Contains the enabled flag as well, so a ticked entry can still be used.
    static constexpr int ticked = UI_ENTRY_ENABLED | UI_ENTRY_TOGGLED;
    static constexpr int off = 0;

    // Datei > Export > Bild has three levels. Hilfe > Themen has no room to its right.
    std::vector<ui_entry> picture_entries = {{"&Farbe", on}, {"&Grau", on}};
    // Members are initialised in the order of their declaration, and a list takes its entries from
    // a vector. The vector must therefore stand before its list, here and in the pairs below.
    ui_list picture_menu = {.top_margin = 3, .entries = picture_entries};
    // The same picture_menu also hangs on "Farben" in marked_entries, so a change to it shows in
    // both places.
    std::vector<ui_entry> export_entries = {{"&Text", on}, {"&Bild", on, &picture_menu}};
    ui_list export_menu = {.top_margin = 3, .entries = export_entries};
    // The empty entry has no text and isn't enabled, but it still counts as one when entries are
    // numbered.
    std::vector<ui_entry> file_entries = {
        {"&Neu", on}, {"&Sichern", off}, {"E&xport", on, &export_menu}, {}, {"&Protokoll", ticked}};
    ui_list file_menu = {.top_margin = 3, .entries = file_entries};
    std::vector<ui_entry> topic_entries = {{"&Maus", on}, {"&Tasten", on}};
    ui_list topic_menu = {.top_margin = 3, .entries = topic_entries};
    std::vector<ui_entry> help_entries = {{"&Themen", on, &topic_menu}, {"&Version", on}};
    ui_list help_menu = {.top_margin = 3, .entries = help_entries};
    std::vector<ui_entry> bar_entries = {
        {"&Datei", on, &file_menu}, {"Dr&uck", off}, {"&Start", on}, {"&Hilfe", on, &help_menu}};
    ui_menu menu = {.right_count = 1, .entries = bar_entries};

    // The constructor fills it from the pixel art. It must stay above image_button and
    // toggle_image_button, whose initialisers call arrow.image() and would otherwise read an
    // object that isn't constructed yet.
    ui_picture arrow;
    ui_entry text_button = {"&OK", on};
    ui_entry disabled_button = {"&Weiter", off};
    ui_entry toggle_button = {"&Gitter", ticked};
    ui_entry image_button = {.flags = on, .image = arrow.image()};
    ui_entry toggle_image_button = {.flags = on, .image = arrow.image()};

    // One of each type, in their order.
    std::vector<ui_field> fields = {
        {.label = "&Name:    ", .flags = UI_FIELD_EDITABLE, .digits = 16, .buffer = "Exklusiv-Oder"},
        {.label = "&Epochen: ", .flags = UI_FIELD_EDITABLE, .auto_next = true, .digits = 5, .buffer = "2000"},
        {.label = "Ausgabe: ", .digits = 2, .decimals = 3, .buffer = "-0.982"},
        {.label = "Date&i:   ", .flags = UI_FIELD_EDITABLE, .digits = 12, .buffer = "KE.NET"},
        {.label = "Datu&m:   ", .flags = UI_FIELD_EDITABLE, .digits = 10, .buffer = "24.12.2026"},
        {.label = "&Fehler:  ", .flags = UI_FIELD_EDITABLE, .digits = 1, .decimals = 2, .buffer = "1.5E-03"},
        {.label = "&Bias:    ", .flags = UI_FIELD_EDITABLE, .digits = 1, .decimals = 2, .buffer = "-2.5E+01"},
    };

    std::vector<ui_entry> plain_entries = {
        {"Adaline", on}, {"Madaline", on}, {}, {"Hopfield", off}, {"RCE", on}};
    ui_list plain_list = {.title = "Regel", .selected = 1, .entries = plain_entries};
    std::vector<ui_entry> marked_entries = {
        {"&Kurve", ticked}, {"&Punkte", on}, {}, {"Achsen", off}, {"Farben", on, &picture_menu}};
    ui_list marked_list = {.title = "Ansicht", .selected = 1, .entries = marked_entries};
    // The label with an umlaut goes through cp437. The other labels of the menus and lists are
    // plain ASCII, which is the same in that code page.
    std::vector<ui_entry> radio_entries = {
        {"der &Reihe", on}, {"gemischt", off}, {}, {cp437("&zufällig"), on}, {"sortier&t", on}};
    ui_list radio_list = {.title = "Folge", .selected = 0, .entries = radio_entries};
    std::vector<ui_entry> check_entries = {
        {"R&auschen", ticked}, {"Moment", off}, {}, {"&Lernen", on}, {"Testen", ticked}};
    // The index counts from 0 and includes the empty entry, so 3 is "Lernen". Selection and ticks
    // are separate: "Rauschen" and "Testen" carry the ticks.
    ui_list check_list = {.title = "Optionen", .selected = 3, .entries = check_entries};

    // Declared last, so the constructor creates the window when the descriptors are complete. This
    // object owns it.
    ui_window* window = nullptr;

    // The item that shows one of the descriptors above.
    ui_item& item(const void* descriptor) const;
};
