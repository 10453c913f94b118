#pragma once
// Shared by the fuzz targets: a check that stops the run on a broken
// invariant (libFuzzer then keeps the input as a crash), and a way to read
// the raw input as UTF-16 text.

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(cond)                                                                 \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
            std::abort();                                                                \
        }                                                                                \
    } while (false)

// Little-endian UTF-16, any code unit allowed (lone surrogates too); a stray
// last byte is dropped.
inline QString Utf16FromBytes(const uint8_t *Data, size_t Size)
{
    QString Text;
    Text.reserve(qsizetype(Size / 2));
    for (size_t i = 0; i + 1 < Size; i += 2)
        Text += QChar(char16_t(Data[i] | (Data[i + 1] << 8)));
    return Text;
}
