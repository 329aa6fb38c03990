#pragma once

// An image as the layout shows it: its bytes, with the format and size read from its own
// header. Only the signature and the header are read; the picture itself is never decoded.

#include <optional>
#include <string>

#include "platform/util/Api.h"

struct VLUM_API TnImagem {
    std::string Formato;  // "PNG", "JPEG", "GIF" or "BMP"
    int Largura = 0;
    int Altura = 0;
    std::string Bytes;

    // The image the bytes hold, recognised by their signature; none for empty bytes, an
    // unknown signature or a header too short to give the size.
    static std::optional<TnImagem> Reconhecer(const std::string& bytes);
};
