// The window's start on a display. Where none can be reached (no graphical
// desktop: a text console, a remote shell), Qt would end the program with a
// page of advice about plugins; the program says in one line what is missing
// and that ridaraz-cli works without a display, and exits with status 2.
#pragma once

#include <QApplication>
#include <memory>
#include <string>

namespace rz::qt {

// The line printed when no display can be reached, given the DISPLAY and
// WAYLAND_DISPLAY of the environment (null when not set).
std::string NoDisplayLine(const char* display, const char* waylandDisplay);

// Makes the application; exits the process with status 2, after the one line,
// when the platform cannot start. Qt's other notes of the start are passed on
// once the application stands.
std::unique_ptr<QApplication> StartApplicationOnDisplay(int& argc, char** argv);

}  // namespace rz::qt
