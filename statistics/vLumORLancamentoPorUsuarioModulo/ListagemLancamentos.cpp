/*
 * Walks the result set once, in the grouping's order, adding each row's typed, imported and
 * automatic counts to the user, module, company and general blocks at once. When a key changes,
 * quebrar prints the ending line and, if the group or company also changed, the group total, the
 * company total and the new headers. Every print zeroes the block it printed, and with detalhar it
 * also zeroes the matching origin column. An unknown grouping prints only the general total.
 */
#include "statistics/vLumORLancamentoPorUsuarioModulo/ListagemLancamentos.h"

#include <optional>

#include "platform/office/Vlumsfuncoes_u.h"
#include "statistics/shared/ModuloApontamento.h"
#include "statistics/shared/ModulosPrincipais.h"
#include "statistics/vLumORLancamentoPorUsuarioModulo/AutomaticosPorOrigem.h"

namespace {

constexpr int kLinha = 8;
constexpr int kCabecalhoEmpresa = 9;
constexpr int kCabecalhoGrupo = 10;
constexpr int kTotal = 12;

// The levels a grouping breaks on: a line per member of the inner level, a total per group of
// the outer level, and with usaEmpresa a total and a header per company around them.
struct Agrupamento {
    bool usaEmpresa;
    TnNivel linha;
    TnNivel grupo;
};

// Quebra "1" and "2" print a line per user and a total per module, while "3" and "4" print a line
// per module and a total per user. The odd values also break and total on company.
std::optional<Agrupamento> agrupamentoDe(const std::string& quebra) {
    if (quebra == "1") return Agrupamento{true, TnNivel::Usuario, TnNivel::Modulo};
    if (quebra == "2") return Agrupamento{false, TnNivel::Usuario, TnNivel::Modulo};
    if (quebra == "3") return Agrupamento{true, TnNivel::Modulo, TnNivel::Usuario};
    if (quebra == "4") return Agrupamento{false, TnNivel::Modulo, TnNivel::Usuario};
    return std::nullopt;
}

const char* legendaDoTotal(TnNivel nivel) {
    switch (nivel) {
        case TnNivel::Usuario: return "Total Usuário: ";
        case TnNivel::Modulo: return "Total Módulo: ";
        case TnNivel::Empresa: return "Total Empresa: ";
        case TnNivel::Geral: break;
    }
    return "Total Geral: ";
}

// The keys of a row, or of the previous row (-1 before the first).
struct Chaves {
    // With -1, the first row always counts as a change. quebrar then finds empty blocks, prints no
    // line or total, and prints the company header (with usaEmpresa) and the first group header.
    int empresa = -1;
    int modulo = -1;
    int usuario = -1;

    // Maps Usuario to the user code and every other level to the module code. It is only called
    // with the grouping's group level.
    int de(TnNivel nivel) const { return nivel == TnNivel::Usuario ? usuario : modulo; }
};

class Listagem {
public:
    Listagem(TkpxBaseDll& relatorio, TnClientDataSet& dados, TnListaEmpresas& empresas, const std::string& quebra,
             bool detalharAutomaticos)
        : relatorio_(relatorio), dados_(dados), empresas_(empresas), agrupamento_(agrupamentoDe(quebra)),
          detalhar_(detalharAutomaticos), automaticos_(relatorio), colunas_(dados) {}

    void Imprimir() {
        for (const TnNivel nivel : kNiveis) zerar(nivel);
        for (dados_.First(); !dados_.Eof(); dados_.Next()) {
            const Chaves linha{colunas_.empresa->AsInteger(), colunas_.modulo->AsInteger(), colunas_.usuario->AsInteger()};
            // Without a grouping no break happens: every row is only accumulated, and the general
            // total is printed at the end.
            if (agrupamento_ && mudou(linha)) quebrar(linha);
            acumular();
            // The previous row's keys and name are kept because a break prints the line of the
            // group that just ended, while the current row already belongs to the next group.
            anterior_ = linha;
            nomeAnterior_ = colunas_.nomeUsuario->AsString();
        }
        // After the last row, the open line, group total and company total are closed in the same
        // order a break uses.
        if (agrupamento_) {
            imprimirLinha(agrupamento_->linha);
            imprimirTotal(agrupamento_->grupo);
            if (agrupamento_->usaEmpresa) imprimirTotal(TnNivel::Empresa);
        }
        imprimirTotal(TnNivel::Geral);
    }

private:
    // Module and user are both checked in every grouping, because the line changes with either.
    // For quebra "2", module 5 user 1 followed by module 5 user 2 prints user 1's line but no
    // module total.
    bool mudou(const Chaves& linha) const {
        return (agrupamento_->usaEmpresa && linha.empresa != anterior_.empresa) || linha.modulo != anterior_.modulo ||
               linha.usuario != anterior_.usuario;
    }

    void quebrar(const Chaves& linha) {
        imprimirLinha(agrupamento_->linha);
        const bool empresaMudou = agrupamento_->usaEmpresa && linha.empresa != anterior_.empresa;
        if (!empresaMudou && linha.de(agrupamento_->grupo) == anterior_.de(agrupamento_->grupo)) return;
        // The group total comes before the company total, and the company header before the group
        // header, so company nests outside group in the printout.
        imprimirTotal(agrupamento_->grupo);
        if (empresaMudou) {
            imprimirTotal(TnNivel::Empresa);
            imprimirCabecalhoEmpresa(linha.empresa);
        }
        imprimirCabecalhoGrupo(linha);
    }

    void acumular() {
        const int digitados = colunas_.digitados->AsInteger();
        const int importados = colunas_.importados->AsInteger();
        const int automaticos = colunas_.automaticos->AsInteger();
        const int total = digitados + importados + automaticos;
        // Every row goes into all four blocks at once. Since each block is zeroed when its level
        // prints, each holds the counts since its own last print.
        for (TnContadores& bloco : blocos_) {
            bloco.total += total;
            bloco.digitados += digitados;
            bloco.importados += importados;
            bloco.automaticos += automaticos;
        }
        if (detalhar_ && automaticos != 0) somarAutomaticosPorModulo(automaticos);
    }

    void somarAutomaticosPorModulo(int automaticos) {
        // A module outside the main ones (negative index) adds nothing per module, but it is still
        // registered for the origins, with an empty abbreviation.
        const int indice = IndiceModuloPrincipal(Vlumsfuncoes_u::PegarCodigoModulo(colunas_.modulo->AsInteger()));
        if (indice >= 0)
            for (TnContadores& bloco : blocos_) bloco.automaticosPorModulo[static_cast<size_t>(indice)] += automaticos;
        automaticos_.Registrar(indice >= 0 ? kModulosPrincipais[static_cast<size_t>(indice)].sigla : "",
                               colunas_.origem->AsString(), automaticos);
    }

    // Blocks are indexed by the enum's value, from Usuario 0 to Geral 3.
    TnContadores& bloco(TnNivel nivel) { return blocos_[static_cast<size_t>(nivel)]; }

    void zerar(TnNivel nivel) {
        bloco(nivel) = {};
        if (detalhar_) automaticos_.Zerar(nivel);
    }

    void escreverContagens(const char* digitados, const char* importados, const char* automaticos,
                           const TnContadores& contadores) {
        relatorio_.RepParam(digitados, IntToStr(contadores.digitados));
        relatorio_.RepParam(importados, IntToStr(contadores.importados));
        relatorio_.RepParam(automaticos, IntToStr(contadores.automaticos));
    }

    // The previous user's or module's line, when it has entries.
    void imprimirLinha(TnNivel nivel) {
        const TnContadores& contadores = bloco(nivel);
        // An empty block prints nothing, which is what skips the line at the first row's break.
        if (contadores.total <= 0) return;
        if (nivel == TnNivel::Usuario) {
            relatorio_.RepParam("R01", IntToStr(anterior_.usuario));
            // User code 0 is printed as Administrador instead of the stored name.
            relatorio_.RepParam("R02", anterior_.usuario == 0 ? "Administrador" : nomeAnterior_);
        } else {
            relatorio_.RepParam("R01", IntToStr(anterior_.modulo));
            relatorio_.RepParam("R02", Vlumsfuncoes_u::PegarCaptionModuloSubDivisao(anterior_.modulo));
        }
        relatorio_.RepParam("R03", IntToStr(contadores.total));
        escreverContagens("Digitado", "Importado", "Automatico", contadores);
        relatorio_.RepPrintSection(kLinha);
        zerar(nivel);
    }

    // The level's total, when it has entries (the general total always).
    void imprimirTotal(TnNivel nivel) {
        const TnContadores& contadores = bloco(nivel);
        // The general total is printed even when it is 0.
        if (nivel != TnNivel::Geral && contadores.total <= 0) return;
        relatorio_.RepParam("RD4", legendaDoTotal(nivel) + IntToStr(contadores.total));
        escreverContagens("TotDigitado", "TotImportado", "TotAutomatico", contadores);
        relatorio_.RepPrintSection(kTotal);
        // The breakdown is printed before zerar, so it still reads this level's counts.
        if (detalhar_) automaticos_.Imprimir(nivel, contadores);
        zerar(nivel);
    }

    void imprimirCabecalhoEmpresa(int empresa) {
        // The company list is positioned on the code before its name is read. FormatFloat("0000",
        // 7) gives "0007".
        empresas_.Posicionar({empresa});
        relatorio_.RepParam("Detalhe1", "Empresa: " + FormatFloat("0000", empresa) + " - " + empresas_.NomeEmpresa());
        relatorio_.RepPrintSection(kCabecalhoEmpresa);
    }

    void imprimirCabecalhoGrupo(const Chaves& linha) {
        // The group header describes the row that opens the group, so it reads the current row's
        // codes and user name rather than the previous row's.
        if (agrupamento_->grupo == TnNivel::Modulo)
            relatorio_.RepParam("Detalhe2", "Módulo/Subdivisão: " + FormatFloat("0000", linha.modulo) + " - " +
                                                Vlumsfuncoes_u::PegarCaptionModuloSubDivisao(linha.modulo));
        else
            relatorio_.RepParam("Detalhe2",
                                "Usuário: " + FormatFloat("0000", linha.usuario) + " - " + colunas_.nomeUsuario->AsString());
        relatorio_.RepPrintSection(kCabecalhoGrupo);
    }

    TkpxBaseDll& relatorio_;
    TnClientDataSet& dados_;
    TnListaEmpresas& empresas_;
    const std::optional<Agrupamento> agrupamento_;
    const bool detalhar_;
    TnAutomaticosPorOrigem automaticos_;
    const TnColunasApontamento colunas_;
    std::array<TnContadores, 4> blocos_{};
    Chaves anterior_;
    std::string nomeAnterior_;
};

}  // namespace

void ImprimirListagemLancamentos(TkpxBaseDll& relatorio, TnClientDataSet& lancamentos, TnListaEmpresas& empresas,
                                 const std::string& quebra, bool detalharAutomaticos) {
    // A fresh Listagem per call means counters and previous keys never carry over from one report
    // to the next.
    Listagem(relatorio, lancamentos, empresas, quebra, detalharAutomaticos).Imprimir();
}
