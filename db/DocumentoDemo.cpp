#include "db/DocumentoDemo.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "db/CadastroDemo.h"
#include "db/CalendarioDemo.h"
#include "db/ComandoSqlite.h"
#include "db/GeradorAleatorio.h"
#include "platform/util/Wvbfuncoes_u.h"

namespace {

struct TipoDoctoDemo {
    int codigo;
    const char* descricao;
    int diasEmissao;  // days before the due date when the office issues it
};

inline constexpr std::array kTiposDoctoDemo{
    TipoDoctoDemo{1, "Alvará de Funcionamento", 30},
    TipoDoctoDemo{2, "Certidão Negativa de Débitos Federais", 15},
    TipoDoctoDemo{3, "Certificado de Regularidade do FGTS", 10},
    TipoDoctoDemo{4, "Licença Sanitária", 45},
    TipoDoctoDemo{5, "Certificado Digital", 20},
    TipoDoctoDemo{6, "Auto de Vistoria do Corpo de Bombeiros", 60},
};

// Establishments whose registration is not a CNPJ: a lawyers' office registered by its
// partner's CPF, a building site by its CEI, and a distribution centre registered with a kind
// the suite does not know (0), listed right after a CNPJ of the same company.
struct InscricaoEspecialDemo {
    int empresa;
    int estab;
    int tipo;
};

inline constexpr std::array kInscricoesEspeciaisDemo{
    InscricaoEspecialDemo{9, 1, 2},
    InscricaoEspecialDemo{3, 2, 3},
    InscricaoEspecialDemo{5, 3, 0},
};

// The last one is blank: a document with an observation of blanks only prints none.
constexpr std::array kObservacoesDemo{
    "Aguardando vistoria",
    "Cliente enviará por e-mail",
    "Renovar junto à prefeitura",
    "Pendente de pagamento da taxa",
    "   ",
};

int TipoInscricao(const EstabDemo& estab) {
    for (const auto& especial : kInscricoesEspeciaisDemo)
        if (especial.empresa == estab.empresa && especial.estab == estab.codigo) return especial.tipo;
    return 1;
}

// A number of the kind's length made from the codes: a CNPJ (and the number of kind 0) shares
// its first eight digits with the company's other establishments and carries the
// establishment's code in the next four. Every other establishment of a known kind keeps it with
// punctuation, the others as bare digits.
std::string NumeroInscricao(const EstabDemo& estab, int tipo) {
    const auto raiz = static_cast<unsigned long long>(10000000 + estab.empresa * 4567891 % 90000000);
    char digitos[48];
    if (tipo == 2) {
        std::snprintf(digitos, sizeof digitos, "%08llu%03d", raiz, estab.codigo * 7);
    } else if (tipo == 3) {
        std::snprintf(digitos, sizeof digitos, "%08llu%04d", raiz, 8000 + estab.codigo);
    } else {
        std::snprintf(digitos, sizeof digitos, "%08llu%04d%02d", raiz, estab.codigo, (estab.empresa * 7 + estab.codigo) % 100);
    }
    if ((estab.empresa + estab.codigo) % 2 != 0 || tipo < 1 || tipo > 3) return digitos;
    auto tipoInscricao = static_cast<Wvbfuncoes_u::TnTipoInscrFederal>(tipo - 1);
    return Wvbfuncoes_u::FormatarInscrFederal(tipoInscricao, digitos, estab.empresa, false);
}

void GravarInscricoes(sqlite3* db) {
    ComandoSqlite comando(db, "UPDATE ESTAB SET TIPOINSCR = ?, INSCRFEDERAL = ? WHERE CODIGOEMPRESA = ? AND CODIGOESTAB = ?");
    for (const auto& estab : kEstabsDemo) {
        const int tipo = TipoInscricao(estab);
        comando.Vincular(1, tipo).Vincular(2, NumeroInscricao(estab, tipo));
        comando.Vincular(3, estab.empresa).Vincular(4, estab.codigo).Executar();
    }
}

void GravarTipos(sqlite3* db) {
    ComandoSqlite comando(db, "INSERT INTO TIPODOCTO (CODIGOTIPODOCTO, DESCRTIPODOCTO) VALUES (?, ?)");
    for (const auto& tipo : kTiposDoctoDemo) comando.Vincular(1, tipo.codigo).Vincular(2, tipo.descricao).Executar();
}

// Binds the text, or null when there is none.
void VincularTexto(ComandoSqlite& comando, int indice, const std::optional<std::string>& texto) {
    if (texto) comando.Vincular(indice, std::string_view(*texto));
    else comando.Vincular(indice, std::optional<int>());
}

// The date so many days before another, as stored.
std::string DiasAntes(std::chrono::year_month_day data, int dias) {
    return DataISO(std::chrono::year_month_day{std::chrono::sys_days{data} - std::chrono::days{dias}});
}

// Due dates spread over the year; one in four falls on the last day of its month.
std::chrono::year_month_day Vencimento(GeradorAleatorio& gerador) {
    const std::chrono::month mes{static_cast<unsigned>(gerador.Entre(1, 12))};
    if (gerador.Chance(25)) return std::chrono::year_month_day{std::chrono::year_month_day_last{kAnoDemo, std::chrono::month_day_last{mes}}};
    return kAnoDemo / mes / std::chrono::day{static_cast<unsigned>(gerador.Entre(1, 28))};
}

void GravarDocumentos(sqlite3* db) {
    GeradorAleatorio gerador(0x444F43544F455354ULL);
    ComandoSqlite comando(db,
                          "INSERT INTO DOCTOESTAB (CODIGOEMPRESA, CODIGOESTAB, CODIGOTIPODOCTO, DATAVCTODOCTO, DATAEMISSAO, "
                          "DIASEMISSAODOCTO, SOLICITADO, DATASOLICDOCTO, OBSERVSOLIC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto& estab : kEstabsDemo) {
        // Every establishment controls two to four kinds of document, some more than once a year.
        const int tipos = static_cast<int>(gerador.Entre(2, 4));
        const int primeiro = static_cast<int>(gerador.Entre(0, static_cast<int64_t>(kTiposDoctoDemo.size()) - 1));
        for (int t = 0; t < tipos; ++t) {
            const TipoDoctoDemo& tipo = kTiposDoctoDemo[static_cast<size_t>(primeiro + t) % kTiposDoctoDemo.size()];
            const int documentos = gerador.Chance(30) ? 3 : 1;
            for (int d = 0; d < documentos; ++d) {
                const auto vencimento = Vencimento(gerador);
                const bool semVencimento = gerador.Chance(5);
                const bool emitido = !semVencimento && vencimento.month() <= std::chrono::month{6} && gerador.Chance(70);
                const bool solicitado = gerador.Chance(60);
                const bool recebido = solicitado && gerador.Chance(50);
                std::optional<std::string> dataVencimento, dataEmissao, dataRecebimento, observacao;
                if (!semVencimento) dataVencimento = DataISO(vencimento);
                if (emitido) dataEmissao = DiasAntes(vencimento, tipo.diasEmissao);
                if (recebido) dataRecebimento = DiasAntes(vencimento, 40);
                if (gerador.Chance(40)) observacao = gerador.Escolher(kObservacoesDemo);
                comando.Vincular(1, estab.empresa).Vincular(2, estab.codigo).Vincular(3, tipo.codigo);
                VincularTexto(comando, 4, dataVencimento);
                VincularTexto(comando, 5, dataEmissao);
                comando.Vincular(6, tipo.diasEmissao).Vincular(7, solicitado ? 1 : 0);
                VincularTexto(comando, 8, dataRecebimento);
                VincularTexto(comando, 9, observacao);
                comando.Executar();
            }
        }
    }
}

}  // namespace

void GravarDocumentosDemo(sqlite3* db) {
    GravarInscricoes(db);
    GravarTipos(db);
    GravarDocumentos(db);
}
