#pragma once
#include <string>

namespace engine {

// UTF-8 to UTF-16, as Java strings hold text; a malformed or overlong sequence, a surrogate or a code point beyond
// U+10FFFF becomes U+FFFD, one byte at a time.
std::u16string utf8ToUtf16(const std::string& s);
// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string utf16ToUtf8(const std::u16string& u);

}  // namespace engine
