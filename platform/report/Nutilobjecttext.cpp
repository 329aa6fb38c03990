/*
 * A tokenizer (Leitor) and a recursive-descent reader turn the text into a TkqdPowerParam.
 * CriarObjeto checks the size, expects the two opening words, then loops over "item" blocks.
 * lerItem gathers properties into an ItemLido, whose optionals record which keys were seen, and
 * adds the item only after its "end" once the name checks pass. Every fault goes through falhar,
 * so the first one ends the read and the unique_ptr frees the partly built list.
 */
#include "platform/report/Nutilobjecttext.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/util/Classes.h"
#include "platform/util/SysUtils.h"

namespace Nutilobjecttext {

namespace {

// Fim comes back at the end of the text, and again on every later call.
enum class TipoToken { Palavra, Igual, Citado, Fim };

struct Token {
    TipoToken tipo;
    std::string texto;  // the word, or the quoted text with its doubled quotes undone
    size_t posicao;     // 0-based byte offset of its first character
};

// These are the only kind words accepted, so Print cannot be written in the text.
constexpr std::array<std::pair<const char*, TkqdParamKind>, 4> kTipos{{
    {"String", TkqdParamKind::String},
    {"Integer", TkqdParamKind::Integer},
    {"Float", TkqdParamKind::Float},
    {"Date", TkqdParamKind::Date},
}};

[[noreturn]] void falhar(size_t posicao, const std::string& falta) {
    // Adds 1 to the 0-based offset, so a fault at the first byte reads "posição 1".
    throw EParserError("Texto de objeto inválido na posição " + std::to_string(posicao + 1) + ": " + falta);
}

bool letraDePalavra(char c) {
    // Only ASCII letters, digits and underscore qualify. Any byte of a multi-byte UTF-8 character
    // outside quotes therefore fails as "caractere inesperado".
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

class Leitor {
public:
    explicit Leitor(const std::string& texto) : texto_(texto) {}

    Token Proximo() {
        while (pos_ < texto_.size() && (texto_[pos_] == ' ' || texto_[pos_] == '\t' || texto_[pos_] == '\r' ||
                                        texto_[pos_] == '\n'))
            ++pos_;
        const size_t inicio = pos_;
        if (pos_ == texto_.size()) return {TipoToken::Fim, "", inicio};
        const char c = texto_[pos_];
        if (c == '=') {
            ++pos_;
            return {TipoToken::Igual, "=", inicio};
        }
        if (c == '\'') return citado(inicio);
        // A word is the longest run of word characters, so "Name='x'" reads as a word, then Igual,
        // then a quoted text.
        if (!letraDePalavra(c)) falhar(inicio, "caractere inesperado");
        while (pos_ < texto_.size() && letraDePalavra(texto_[pos_])) ++pos_;
        return {TipoToken::Palavra, texto_.substr(inicio, pos_ - inicio), inicio};
    }

private:
    Token citado(size_t inicio) {
        std::string valor;
        ++pos_;
        for (;;) {
            // The scan starts after the opening quote and copies text up to each quote. A quote
            // followed by another becomes one quote and the scan goes on, so 'd''entrega' gives
            // d'entrega. A missing closing quote is reported at the opening quote.
            const size_t aspa = texto_.find('\'', pos_);
            if (aspa == std::string::npos) falhar(inicio, "texto entre aspas sem fim");
            valor.append(texto_, pos_, aspa - pos_);
            pos_ = aspa + 1;
            if (pos_ < texto_.size() && texto_[pos_] == '\'') {
                valor += '\'';
                ++pos_;
                continue;
            }
            return {TipoToken::Citado, std::move(valor), inicio};
        }
    }

    // This only holds a reference, so the Leitor must not outlive the string it was given.
    const std::string& texto_;
    size_t pos_ = 0;
};

bool ehPalavra(const Token& token, const char* palavra) {
    return token.tipo == TipoToken::Palavra && SameText(token.texto, palavra);
}

void esperarPalavra(Leitor& leitor, const char* palavra) {
    const Token token = leitor.Proximo();
    if (!ehPalavra(token, palavra)) falhar(token.posicao, std::string("esperado '") + palavra + "'");
}

// One item's properties as read, before it joins the list.
struct ItemLido {
    std::optional<std::string> nome;
    std::optional<TkqdParamKind> tipo;
    std::optional<std::string> legenda;
    std::optional<std::string> listaValores;
    std::optional<std::string> dicionario;
};

TkqdParamKind lerTipo(const Token& token) {
    if (token.tipo == TipoToken::Palavra)
        for (const auto& [palavra, tipo] : kTipos)
            if (SameText(token.texto, palavra)) return tipo;
    falhar(token.posicao, "tipo desconhecido");
}

// The property slot a key names, or a fault at the key.
template <class Ler>
void atribuir(std::optional<std::string>& slot, const Token& chave, Ler lerValor) {
    // Repetition is checked before the value is read, so the fault points at the second key.
    if (slot) falhar(chave.posicao, "propriedade repetida '" + chave.texto + "'");
    slot = lerValor();
}

void lerPropriedade(Leitor& leitor, const Token& chave, ItemLido& item) {
    const Token igual = leitor.Proximo();
    if (igual.tipo != TipoToken::Igual) falhar(igual.posicao, "esperado '='");
    auto lerCitado = [&leitor] {
        Token valor = leitor.Proximo();
        if (valor.tipo != TipoToken::Citado) falhar(valor.posicao, "esperado texto entre aspas");
        return std::move(valor.texto);
    };
    if (SameText(chave.texto, "Kind")) {
        // Kind holds a TkqdParamKind, not a string, so it cannot use atribuir and repeats the
        // check here.
        if (item.tipo) falhar(chave.posicao, "propriedade repetida '" + chave.texto + "'");
        item.tipo = lerTipo(leitor.Proximo());
    } else if (SameText(chave.texto, "Name")) {
        atribuir(item.nome, chave, lerCitado);
    } else if (SameText(chave.texto, "Caption")) {
        atribuir(item.legenda, chave, lerCitado);
    } else if (SameText(chave.texto, "ValueList")) {
        atribuir(item.listaValores, chave, lerCitado);
    } else if (SameText(chave.texto, "Dictionary")) {
        atribuir(item.dicionario, chave, lerCitado);
    } else {
        falhar(chave.posicao, "propriedade desconhecida '" + chave.texto + "'");
    }
}

void lerItem(Leitor& leitor, size_t inicio, TkqdPowerParam& lista) {
    ItemLido item;
    for (;;) {
        const Token token = leitor.Proximo();
        if (ehPalavra(token, "end")) break;
        if (token.tipo != TipoToken::Palavra) falhar(token.posicao, "esperado nome de propriedade ou 'end'");
        lerPropriedade(leitor, token, item);
    }
    // An empty Name counts as missing. These faults point at the item's "item" word.
    if (!item.nome || item.nome->empty()) falhar(inicio, "item sem nome");
    if (Utf8Length(*item.nome) > TkqdPowerParam::kMaxNameLength) falhar(inicio, "nome de item longo demais");
    // The duplicate check, which ignores case like the list does, runs before Add. Add's EkqdError
    // is therefore never reached, and every fault stays an EParserError.
    if (lista.FindParam(*item.nome) != nullptr) falhar(inicio, "item repetido " + QuotedValue(*item.nome));
    TkqdParamItem& novo = lista.Add(*item.nome, item.tipo.value_or(TkqdParamKind::String));
    novo.SetCaption(item.legenda.value_or(""));
    novo.SetValueList(item.listaValores.value_or(""));
    novo.SetDictionaryName(item.dicionario.value_or(""));
}

}  // namespace

std::unique_ptr<TkqdPowerParam> CriarObjeto(const std::string& texto) {
    // This check runs before any reading, and the fault is reported at position kMaxTamanhoTexto +
    // 1.
    if (texto.size() > kMaxTamanhoTexto)
        falhar(kMaxTamanhoTexto, "texto maior que " + std::to_string(kMaxTamanhoTexto) + " bytes");
    auto lista = std::make_unique<TkqdPowerParam>();
    Leitor leitor(texto);
    esperarPalavra(leitor, "object");
    esperarPalavra(leitor, "TkqdPowerParam");
    for (;;) {
        const Token token = leitor.Proximo();
        if (ehPalavra(token, "end")) break;
        if (!ehPalavra(token, "item")) falhar(token.posicao, "esperado 'item' ou 'end'");
        // Checked before the next item is read, so the 257th "item" fails at its own word.
        if (lista->GetCount() == kMaxItens) falhar(token.posicao, "mais de " + std::to_string(kMaxItens) + " itens");
        lerItem(leitor, token.posicao, *lista);
    }
    const Token resto = leitor.Proximo();
    if (resto.tipo != TipoToken::Fim) falhar(resto.posicao, "texto após o 'end' final");
    return lista;
}

}  // namespace Nutilobjecttext
