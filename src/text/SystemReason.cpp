// Which row words which errno value.
#include "text/SystemReason.h"

#include <cerrno>

namespace bp::text {

// EmitArgument relies on the empty result to choose between a table row and strerror, so a value
// added here changes from the system's words to a translated text.
std::optional<TextId> ReasonRow(int errorNumber) {
    using enum TextId;
    switch (errorNumber) {
        // Zero means no error was recorded; without a row of its own it would reach strerror,
        // which words it as a success.
        case 0:
            return ReasonUnknown;
        case EACCES:
            return ReasonAccessDenied;
        case EPERM:
            return ReasonNotPermitted;
        case ENOENT:
            return ReasonNoSuchFile;
        case EISDIR:
            return ReasonIsFolder;
        case ENOTDIR:
            return ReasonNotFolder;
        case ENOSPC:
            return ReasonNoSpace;
        case EDQUOT:
            return ReasonQuota;
        case EROFS:
            return ReasonReadOnlyFileSystem;
        case EIO:
            return ReasonInputOutput;
        case ELOOP:
            return ReasonTooManyLinks;
        case ENAMETOOLONG:
            return ReasonNameTooLong;
        case EFBIG:
            return ReasonFileTooLarge;
        case EMFILE:
            return ReasonTooManyOpen;
        case ENFILE:
            return ReasonTooManyOpenInSystem;
        case EBUSY:
            return ReasonBusy;
        // For example, EINVAL has no case and ends here.
        default:
            return std::nullopt;
    }
}

}  // namespace bp::text
