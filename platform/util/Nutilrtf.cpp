#include "platform/util/Nutilrtf.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/util/Utf8Text.h"

namespace Nutilrtf {

namespace {

// Caps control-word parameters while their digits are read, so a long run of digits cannot
// overflow int64.
constexpr int64_t kLimiteParametro = 0x7FFFFFFF;

int ValorHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool EhLetra(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EhDigito(char c) { return c >= '0' && c <= '9'; }

bool EhDestinoIgnorado(std::string_view palavra) {
    // Each of these control words marks its group as ignored, so the group's text is dropped.
    static constexpr std::array<std::string_view, 13> kDestinos{
        "fonttbl", "colortbl", "stylesheet", "info",    "pict",    "header",  "footer",
        "headerl", "headerr",  "headerf",    "footerl", "footerr", "footerf"};
    return std::find(kDestinos.begin(), kDestinos.end(), palavra) != kDestinos.end();
}

// What a group passes on to the groups it opens.
struct EstadoGrupo {
    bool ignorado = false;
    int64_t caracteresAlternativos = 1;  // \ucN
};

class LeitorRtf {
public:
    explicit LeitorRtf(std::string_view rtf) : rtf_(rtf) {}

    std::string Ler() {
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_++];
            switch (c) {
                case '{':
                    // A pending high surrogate cannot pair across a group boundary, so it is
                    // closed here as a lone half.
                    FecharSubstituto();
                    pilha_.push_back(estado_);
                    pularAlternativos_ = 0;
                    break;
                case '}':
                    FecharSubstituto();
                    // An unmatched '}' leaves the state unchanged.
                    if (!pilha_.empty()) {
                        estado_ = pilha_.back();
                        pilha_.pop_back();
                    }
                    pularAlternativos_ = 0;
                    break;
                case '\\': LerControle(); break;
                case '\r':
                // Raw line breaks carry no text in RTF; only \par and \line produce newlines.
                case '\n': break;
                default: Byte(static_cast<unsigned char>(c));
            }
        }
        FecharSubstituto();
        return std::move(saida_);
    }

private:
    // A byte of the text as it is stored: the start of a character in UTF-8 when it and the
    // bytes after it form one, otherwise a character of the code page.
    void Byte(unsigned char byte) {
        char32_t codigo = 0;
        // On a zero length, the single byte is read through Cp1252Character instead.
        const size_t tamanho = Utf8Sequence(rtf_, pos_ - 1, codigo);
        if (tamanho == 0) {
            Caractere(Cp1252Character(byte));
            return;
        }
        // Ler has already consumed the first byte, so only the remaining bytes are skipped.
        pos_ += tamanho - 1;
        Caractere(codigo);
    }

    // A character of the text; the fallback characters after \uN are dropped instead.
    void Caractere(char32_t c) {
        if (pularAlternativos_ > 0) {
            --pularAlternativos_;
            return;
        }
        Emitir(c);
    }

    void Emitir(char32_t c) {
        if (estado_.ignorado) return;
        FecharSubstituto();
        AppendUtf8(saida_, c);
    }

    // A high surrogate waits for its low half; anything else makes it a lone one.
    void FecharSubstituto() {
        if (substitutoAlto_ == 0) return;
        substitutoAlto_ = 0;
        if (!estado_.ignorado) AppendUtf8(saida_, kReplacementCharacter);
    }

    void Unicode(int64_t n) {
        if (n < 0) n += 65536;
        const char32_t c = n < 0 || n > 0xFFFF ? kReplacementCharacter : static_cast<char32_t>(n);
        if (c >= 0xDC00 && c <= 0xDFFF && substitutoAlto_ != 0) {
            const char32_t alto = substitutoAlto_;
            substitutoAlto_ = 0;
            if (!estado_.ignorado) AppendUtf8(saida_, 0x10000 + ((alto - 0xD800) << 10) + (c - 0xDC00));
        } else if (c >= 0xD800 && c <= 0xDBFF) {
            FecharSubstituto();
            substitutoAlto_ = c;
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            // A low surrogate with no high half before it becomes a replacement character.
            Emitir(kReplacementCharacter);
        } else {
            Emitir(c);
        }
        // Runs on every branch, including a held high surrogate, so each half's fallback
        // characters are skipped.
        pularAlternativos_ = estado_.caracteresAlternativos;
    }

    void LerControle() {
        if (pos_ >= rtf_.size()) return;
        const char c = rtf_[pos_];
        if (!EhLetra(c)) {
            ++pos_;
            Simbolo(c);
            return;
        }
        const size_t inicio = pos_;
        while (pos_ < rtf_.size() && EhLetra(rtf_[pos_])) ++pos_;
        const std::string_view palavra = rtf_.substr(inicio, pos_ - inicio);
        bool temParametro = false;
        bool negativo = false;
        int64_t parametro = 0;
        // A '-' counts as a sign only when a digit follows it.
        if (pos_ < rtf_.size() && rtf_[pos_] == '-' && pos_ + 1 < rtf_.size() && EhDigito(rtf_[pos_ + 1])) {
            negativo = true;
            ++pos_;
        }
        while (pos_ < rtf_.size() && EhDigito(rtf_[pos_])) {
            temParametro = true;
            // A value past the cap stays at kLimiteParametro + 1.
            parametro = std::min(parametro * 10 + (rtf_[pos_++] - '0'), kLimiteParametro + 1);
        }
        if (negativo) parametro = -parametro;
        // A single space after a control word is its delimiter, not text.
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;
        Palavra(palavra, temParametro, parametro);
    }

    void Simbolo(char c) {
        switch (c) {
            case '\\':
            case '{':
            case '}': Caractere(static_cast<unsigned char>(c)); break;
            case '~': Caractere(0x00A0); break;
            case '_': Caractere('-'); break;
            case '-':
                // An optional hyphen prints nothing but still counts as one fallback character.
                if (pularAlternativos_ > 0) --pularAlternativos_;
                break;
            // \* marks the whole current group as ignored, whatever control word follows it.
            case '*': estado_.ignorado = true; break;
            case '\'': {
                const bool duasHex = pos_ + 1 < rtf_.size() && ValorHex(rtf_[pos_]) >= 0 && ValorHex(rtf_[pos_ + 1]) >= 0;
                // Without two hex digits, the escape is dropped and the bytes that follow are read
                // as text.
                if (!duasHex) break;
                const int byte = ValorHex(rtf_[pos_]) * 16 + ValorHex(rtf_[pos_ + 1]);
                pos_ += 2;
                Caractere(Cp1252Character(static_cast<unsigned char>(byte)));
                break;
            }
            default: break;
        }
    }

    void Palavra(std::string_view palavra, bool temParametro, int64_t parametro) {
        if (palavra == "bin") {
            const int64_t restante = static_cast<int64_t>(rtf_.size() - pos_);
            // \bin skips its N bytes of binary data, clamped to what remains; a missing or
            // negative N skips nothing.
            pos_ += static_cast<size_t>(std::clamp<int64_t>(temParametro ? parametro : 0, 0, restante));
            return;
        }
        if (palavra == "u") {
            if (temParametro) Unicode(parametro);
            return;
        }
        // Any other control word counts as one fallback character and is otherwise ignored.
        if (pularAlternativos_ > 0) {
            --pularAlternativos_;
            return;
        }
        if (palavra == "par" || palavra == "line") {
            Emitir('\n');
        } else if (palavra == "tab") {
            Emitir('\t');
        } else if (palavra == "uc") {
            estado_.caracteresAlternativos = temParametro ? std::max<int64_t>(parametro, 0) : 1;
        } else if (EhDestinoIgnorado(palavra)) {
            estado_.ignorado = true;
        }
    }

    std::string_view rtf_;
    size_t pos_ = 0;
    EstadoGrupo estado_;
    std::vector<EstadoGrupo> pilha_;
    int64_t pularAlternativos_ = 0;
    char32_t substitutoAlto_ = 0;
    std::string saida_;
};

}  // namespace

std::string RTFToTXT(const std::string& rtf) {
    const size_t inicio = rtf.find_first_not_of(" \t\r\n");
    // Text that does not start with "{\rtf" after leading blanks is returned unchanged.
    if (inicio == std::string::npos || rtf.compare(inicio, 5, "{\\rtf") != 0) return rtf;
    return LeitorRtf(std::string_view(rtf).substr(inicio)).Ler();
}

}  // namespace Nutilrtf
