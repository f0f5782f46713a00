// Texts of the table as the window shows them: in the interface language and in UTF-8, the screen's
// encoding, with file paths kept as the file system wrote them.
#pragma once

#include <cstdint>
#include <exception>
#include <ostream>
#include <string>

#include "text/Message.h"
#include "text/TextId.h"
#include "ui/Application.h"

namespace bp::shell {

std::string ShownText(const text::Message& message, std::int32_t language);
std::string ShownText(text::TextId id, std::int32_t language);

// A box with one OK button, its title and text from the table.
void ShowMessageBox(ui::Application& app, std::int32_t language, text::TextId title,
                    const text::Message& text);

// What the error box shows for an exception that left a handler: the game's own errors in the interface
// language; anything else (a fault of the program) as one sentence saying so, while its own words go
// to `log` for whoever looks into it.
std::string DescribeError(const std::exception& error, std::int32_t language, std::ostream& log);

}  // namespace bp::shell
