// Putting messages into the screen's words.
#include "shell/ShownText.h"

#include "text/TextError.h"
#include "ui/Win1250.h"

namespace bp::shell {

std::string ShownText(const text::Message& message, std::int32_t language) {
    std::string shown;
    text::ForEachPiece(message, language, [&shown](std::string_view bytes, text::Encoding encoding) {
        // A path need not be valid UTF-8: one holding the lone byte 0xB9 fails the check and is
        // read as Windows-1250, giving "ą". Table text skips the check and is converted directly.
        const bool utf8 = encoding == text::Encoding::FileSystem && ui::IsValidUtf8(bytes);
        shown += utf8 ? std::string(bytes) : ui::Cp1250ToUtf8(bytes);
    });
    return shown;
}

std::string ShownText(text::TextId id, std::int32_t language) {
    return ShownText(text::Message(id), language);
}

// The title comes before the text here, but MessageBoxUtf8 takes the text first.
void ShowMessageBox(ui::Application& app, std::int32_t language, text::TextId title,
                    const text::Message& text) {
    app.MessageBoxUtf8(ShownText(text, language), ShownText(title, language));
}

std::string DescribeError(const std::exception& error, std::int32_t language, std::ostream& log) {
    if (const auto* ours = dynamic_cast<const text::TextError*>(&error)) {
        return ShownText(ours->Message(), language);
    }
    // std::endl flushes, so the line is written out even if the program dies soon after.
    log << "ballpush: " << error.what() << std::endl;
    return ShownText(text::TextId::UnexpectedError, language);
}

}  // namespace bp::shell
