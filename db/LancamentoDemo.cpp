/*
 * Writes LANCAMENTOMODULO rows for each working day of the demo year. Each working user whose
 * department has sub-divisions records typed or imported entries, and then one to four automatic
 * integration entries follow. Gravador holds the single prepared insert and derives the processing
 * department from the sub-division. Estabelecimentos indexes establishment codes by company, so an
 * entry's establishment always belongs to its company. All draws come from one seeded generator,
 * so the order of the loops fixes the output.
 */
#include "db/LancamentoDemo.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "db/CalendarioDemo.h"
#include "db/ComandoSqlite.h"
#include "db/SorteioDemo.h"

namespace {

// Values for ORIGEMLANCAMENTO, except kAdministrador, which is the user code used for most
// automatic entries.
constexpr int kAdministrador = 0;
constexpr int kAutomatico = 1;
constexpr int kDigitado = 2;
constexpr int kImportado = 3;

// Sub-divisions the users of an office department work in, by department code - 1.
constexpr std::array<int, 10> kContabil{1, 2, 3, 4, 5, 20, 21, 100, 101, 102};
constexpr std::array<int, 8> kFiscal{40, 41, 42, 43, 44, 80, 81, 82};
constexpr std::array<int, 5> kPessoal{60, 61, 62, 63, 64};
constexpr std::array<int, 3> kFinanceiro{21, 22, 23};
constexpr std::array<int, 4> kProdutorRural{120, 121, 122, 123};
constexpr int kEmpresaRural = 12;

// Departments 4 and 6 share the financial list. Any other department gets an empty span, so its
// users record no typed entries.
std::span<const int> SubDivisoesDoDepartamento(int departamento) {
    switch (departamento) {
        case 1: return kContabil;
        case 2: return kFiscal;
        case 3: return kPessoal;
        case 4:
        case 6: return kFinanceiro;
        default: return {};
    }
}

// The office department that processes the entries of a sub-division.
int DepartamentoDaSubDivisao(int subDivisao) {
    // The narrower range is tested first so that 60–79 goes to department 3 before the wider 40–99
    // test. For example, 62 gives 3, 81 gives 2 and 120 gives 1.
    if (subDivisao >= 60 && subDivisao <= 79) return 3;
    if (subDivisao >= 40 && subDivisao <= 99) return 2;
    return 1;
}

// Automatic entries: the sub-division they land in and the modules they come from ("" for
// entries whose origin the module did not record).
struct Integracao {
    int subDivisao;
    std::array<const char*, 3> origens;
};
constexpr std::array kIntegracoes{
    Integracao{2, {"FIS", "FPA", "PAT"}},
    Integracao{3, {"CTR", "FIS", ""}},
    Integracao{44, {"FIS", "INV", "FIS"}},
    Integracao{101, {"PAT", "PAT", "CTB"}},
};

class Gravador {
public:
    explicit Gravador(sqlite3* db)
        : comando_(db,
                   "INSERT INTO LANCAMENTOMODULO (DATALANCAMENTO, CODIGOEMPRESA, CODIGOESTAB, CODIGOUSUARIO, "
                   "CODIGOMODULO, ORIGEMLANCAMENTO, CODIGOMODULOORIGEM, CODIGODPTOESCRIT, QTDELANCAMENTO) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)") {}

    void Gravar(const std::string& data, int empresa, int estab, int usuario, int subDivisao, int origem,
                const char* moduloOrigem, int quantidade) {
        comando_.Vincular(1, data).Vincular(2, empresa).Vincular(3, estab).Vincular(4, usuario);
        comando_.Vincular(5, subDivisao).Vincular(6, origem);
        // A null module origin binds SQL NULL, while the empty strings in kIntegracoes are stored
        // as empty text.
        if (moduloOrigem) comando_.Vincular(7, std::string_view(moduloOrigem));
        else comando_.Vincular(7, std::optional<int>());
        comando_.Vincular(8, DepartamentoDaSubDivisao(subDivisao)).Vincular(9, quantidade).Executar();
    }

private:
    ComandoSqlite comando_;
};

// The establishments of every company, by company code.
class Estabelecimentos {
public:
    Estabelecimentos() {
        for (const auto& estab : kEstabsDemo) {
            // The outer vector grows to the highest company code seen, so a code indexes it
            // directly. A company with no establishment has an empty list, and Escolher needs a
            // non-empty one.
            porEmpresa_.resize(std::max(porEmpresa_.size(), static_cast<size_t>(estab.empresa) + 1));
            porEmpresa_[static_cast<size_t>(estab.empresa)].push_back(estab.codigo);
        }
    }
    int Sortear(GeradorAleatorio& gerador, int empresa) const {
        return gerador.Escolher(porEmpresa_[static_cast<size_t>(empresa)]);
    }

private:
    std::vector<std::vector<int>> porEmpresa_;
};

}  // namespace

void GravarLancamentosDemo(sqlite3* db) {
    GeradorAleatorio gerador(0x4C414E43414D454EULL);
    const SorteioDemo sorteio;
    const Estabelecimentos estabelecimentos;
    Gravador gravador(db);
    for (const auto& dia : DiasUteisDoAno()) {
        const std::string data = DataISO(dia);
        for (const auto& usuario : kUsuariosDemo) {
            const std::span<const int> subDivisoes = SubDivisoesDoDepartamento(usuario.departamento);
            if (subDivisoes.empty() || !TrabalhaNoDia(usuario, dia)) continue;
            // One to three entries per user. For company 12, 30% of entries use a rural-producer
            // sub-division instead of the department's own.
            for (int64_t i = gerador.Entre(1, 3); i > 0; --i) {
                const int empresa = sorteio.Cliente(gerador, dia.month());
                const int estab = estabelecimentos.Sortear(gerador, empresa);
                const int subDivisao = empresa == kEmpresaRural && gerador.Chance(30) ? gerador.Escolher(kProdutorRural)
                                                                                      : gerador.Escolher(subDivisoes);
                // 70% typed and 30% imported; neither kind records a module origin.
                const int origem = gerador.Chance(70) ? kDigitado : kImportado;
                gravador.Gravar(data, empresa, estab, usuario.codigo, subDivisao, origem, nullptr,
                                static_cast<int>(gerador.Entre(1, 40)));
            }
        }
        for (int64_t i = gerador.Entre(1, 4); i > 0; --i) {
            const int empresa = sorteio.Cliente(gerador, dia.month());
            const Integracao& integracao = gerador.Escolher(kIntegracoes);
            // 75% of automatic entries are recorded under user 0 and the rest under users 1 to 4.
            const int usuario = gerador.Chance(75) ? kAdministrador : static_cast<int>(gerador.Entre(1, 4));
            // Repeated origins weight the draw, so sub-division 44 comes from FIS 2 times in 3.
            gravador.Gravar(data, empresa, estabelecimentos.Sortear(gerador, empresa), usuario, integracao.subDivisao, kAutomatico,
                            gerador.Escolher(integracao.origens), static_cast<int>(gerador.Entre(5, 120)));
        }
    }
}
