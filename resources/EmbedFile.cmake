# cmake -DINPUT=file -DOUTPUT=source.cpp -DIDENTIFIER=name -P EmbedFile.cmake
#
# Writes a source file that holds the input's bytes. A compiler's time and memory go with the number of elements in an
# array, so they are written as 64-bit words: every compiler takes those, unlike .incbin or very long strings.

file(SIZE "${INPUT}" size)
file(READ "${INPUT}" hex HEX)

math(EXPR padding "8 - ${size} % 8")
string(REPEAT 00 ${padding} zeros)
string(REGEX REPLACE "(..)(..)(..)(..)(..)(..)(..)(..)" "0x\\8\\7\\6\\5\\4\\3\\2\\1,\n" words "${hex}${zeros}")

file(WRITE "${OUTPUT}" "#include <cstddef>
#include <cstdint>
#include <span>

static const std::uint64_t words[] {
${words}};

std::span<const std::byte> embedded${IDENTIFIER}()
{
    return std::as_bytes (std::span (words)).first (${size});
}
")
