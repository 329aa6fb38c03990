/*
 * Prints the entry-count listing by walking the result set once in its current index order,
 * breaking on company and on an inner group key. Listagem keeps the previous company, module and
 * user, and the running group, company and grand totals. For each row, quebrarPorEmpresa or
 * quebrarSemEmpresa first closes the previous group and prints the new headers, then imprimirLinha
 * prints the row and adds its count to every total. The breaks are only correct when the rows
 * arrive sorted by the grouping's keys.
 */
#include "statistics/vLumORLancamentoPorUsuario/ListagemLancamentosSimples.h"

#include "platform/office/Vlumsfuncoes_u.h"
#include "statistics/shared/ModuloApontamento.h"

namespace {

// Section numbers of the report layout, passed to RepPrintSection.
constexpr int kCabecalho = 13;
constexpr int kRegua = 11;
constexpr int kLinha = 8;
constexpr int kCabecalhoExterno = 9;
constexpr int kCabecalhoInterno = 10;
constexpr int kTotal = 12;

class Listagem {
public:
    // Quebra "1" is company, then module groups with user lines. "2" is module groups with user
    // lines. "3" is company, then user groups with module lines. "4" is user groups with module
    // lines. Any other value leaves all three flags false.
    Listagem(TkpxBaseDll& relatorio, TnClientDataSet& dados, TnListaEmpresas& empresas, const std::string& quebra)
        : relatorio_(relatorio), dados_(dados), empresas_(empresas),
          porEmpresa_(quebra == "1" || quebra == "3"), linhaDeUsuario_(quebra == "1" || quebra == "2"),
          agrupa_(porEmpresa_ || quebra == "2" || quebra == "4"), colunas_(dados) {}

    void Imprimir() {
        imprimirCabecalho();
        const int registros = dados_.RecordCount();
        for (dados_.First(); !dados_.Eof(); dados_.Next()) {
            // Without a grouping every row is skipped, so only the headings and a grand total of
            // zero print.
            if (!agrupa_) continue;
            if (porEmpresa_) quebrarPorEmpresa();
            else quebrarSemEmpresa();
            // empresaMudou_ is set and read within the same break call and cleared here. This
            // keeps the inner-group check from printing a zero total and a second header right
            // after a company header.
            empresaMudou_ = false;
            imprimirLinha();
            relatorio_.Report()->CSLShowProgress(++linhas_, registros);
            // The previous keys are taken after the line prints, so the next row is compared
            // against this one.
            if (porEmpresa_) empresaAnterior_ = colunas_.empresa->AsInteger();
            usuarioAnterior_ = colunas_.usuario->AsInteger();
            moduloAnterior_ = colunas_.modulo->AsInteger();
        }
        // The last group and company get their totals only when those sums are positive. Breaks in
        // the middle of the listing print them whatever their value.
        if (porEmpresa_ && totalGrupo_ > 0 && totalEmpresa_ > 0) {
            imprimirTotal(legendaGrupo(), totalGrupo_);
            imprimirTotal("Total Empresa: ", totalEmpresa_);
        }
        if (agrupa_ && !porEmpresa_ && totalGrupo_ > 0) imprimirTotal(legendaGrupo(), totalGrupo_);
        imprimirTotal("Total Geral: ", totalGeral_);
    }

private:
    void imprimirCabecalho() {
        if (agrupa_) {
            relatorio_.RepParam("C1", linhaDeUsuario_ ? "Usuário" : "Módulo");
            relatorio_.RepParam("C2", "Nome");
            relatorio_.RepParam("C3", "Lançamentos");
        }
        relatorio_.RepPrintSection(kCabecalho);
        relatorio_.RepPrintSection(kRegua);
    }

    // The group inside a company (quebra "1" and "3") or the only group ("2" and "4").
    int chaveGrupo() const { return linhaDeUsuario_ ? colunas_.modulo->AsInteger() : colunas_.usuario->AsInteger(); }
    int grupoAnterior() const { return linhaDeUsuario_ ? moduloAnterior_ : usuarioAnterior_; }
    const char* legendaGrupo() const { return linhaDeUsuario_ ? "Total Módulo: " : "Total Usuário: "; }
    std::string textoGrupo() const { return linhaDeUsuario_ ? linhaModulo() : linhaUsuario(); }

    void quebrarPorEmpresa() {
        // Example with rows (company 1, module 5), (1, 7), (2, 7). The second row changes only the
        // group, so "Total Módulo" for module 5 and a new inner header print. The third row
        // changes the company, so the group and company totals, a rule and both headers print. The
        // inner check is then skipped.
        if (primeira_ || colunas_.empresa->AsInteger() != empresaAnterior_) {
            relatorio_.RepParam("Detalhe1", linhaEmpresa());
            relatorio_.RepParam("Detalhe2", textoGrupo());
            if (!primeira_) {
                imprimirTotal(legendaGrupo(), totalGrupo_);
                imprimirTotal("Total Empresa: ", totalEmpresa_);
                relatorio_.RepPrintSection(kRegua);
            }
            relatorio_.RepPrintSection(kCabecalhoExterno);
            relatorio_.RepPrintSection(kCabecalhoInterno);
            totalGrupo_ = 0;
            totalEmpresa_ = 0;
            empresaMudou_ = true;
            primeira_ = false;
        }
        if (chaveGrupo() != grupoAnterior() && !empresaMudou_) {
            imprimirTotal(legendaGrupo(), totalGrupo_);
            relatorio_.RepParam("Detalhe2", textoGrupo());
            relatorio_.RepPrintSection(kCabecalhoInterno);
            totalGrupo_ = 0;
        }
    }

    void quebrarSemEmpresa() {
        // The first row always opens a group. Later rows open one only when the group key changes.
        if (!primeira_ && chaveGrupo() == grupoAnterior()) return;
        if (!primeira_) imprimirTotal(legendaGrupo(), totalGrupo_);
        relatorio_.RepParam("Detalhe1", textoGrupo());
        relatorio_.RepPrintSection(kCabecalhoExterno);
        totalGrupo_ = 0;
        primeira_ = false;
    }

    void imprimirLinha() {
        // The row's count comes from colunas_.Total() and is added to the group total, to the
        // company total (only when breaking by company) and to the grand total.
        const int valor = colunas_.Total();
        if (linhaDeUsuario_) {
            const int usuario = colunas_.usuario->AsInteger();
            relatorio_.RepParam("R01", IntToStr(usuario));
            // User code 0 prints as "Administrador" instead of the name field.
            relatorio_.RepParam("R02", usuario == 0 ? "Administrador" : colunas_.nomeUsuario->AsString());
        } else {
            const int modulo = colunas_.modulo->AsInteger();
            relatorio_.RepParam("R01", IntToStr(modulo));
            relatorio_.RepParam("R02", Vlumsfuncoes_u::PegarCaptionModuloSubDivisao(modulo));
        }
        relatorio_.RepParam("R03", IntToStr(valor));
        totalGrupo_ += valor;
        if (porEmpresa_) totalEmpresa_ += valor;
        totalGeral_ += valor;
        relatorio_.RepPrintSection(kLinha);
    }

    void imprimirTotal(const std::string& legenda, int total) {
        relatorio_.RepParam("RD4", legenda + IntToStr(total));
        relatorio_.RepPrintSection(kTotal);
    }

    std::string linhaEmpresa() const {
        const int empresa = colunas_.empresa->AsInteger();
        // Positions the shared company list on the row's company before reading its name, and
        // leaves the list there.
        empresas_.Posicionar({empresa});
        return "Empresa: " + FormatFloat("0000", empresa) + " - " + empresas_.NomeEmpresa();
    }

    std::string linhaModulo() const {
        const int modulo = colunas_.modulo->AsInteger();
        return "Módulo/Subdivisão: " + FormatFloat("0000", modulo) + " - " +
               Vlumsfuncoes_u::PegarCaptionModuloSubDivisao(modulo);
    }

    std::string linhaUsuario() const {
        return "Usuário: " + FormatFloat("0000", colunas_.usuario->AsInteger()) + " - " + colunas_.nomeUsuario->AsString();
    }

    TkpxBaseDll& relatorio_;
    TnClientDataSet& dados_;
    TnListaEmpresas& empresas_;
    // agrupa_ reads porEmpresa_ in the constructor's initializer list, so porEmpresa_ must stay
    // declared before it.
    const bool porEmpresa_;
    const bool linhaDeUsuario_;
    const bool agrupa_;
    const TnColunasApontamento colunas_;
    int totalGrupo_ = 0;
    int totalEmpresa_ = 0;
    int totalGeral_ = 0;
    // True until the first group has been opened, so no total prints before the first header.
    bool primeira_ = true;
    bool empresaMudou_ = false;
    int empresaAnterior_ = 0;
    int moduloAnterior_ = 0;
    int usuarioAnterior_ = 0;
    int linhas_ = 0;
};

}  // namespace

void ImprimirListagemLancamentosSimples(TkpxBaseDll& relatorio, TnClientDataSet& lancamentos,
                                        TnListaEmpresas& empresas, const std::string& quebra) {
    Listagem(relatorio, lancamentos, empresas, quebra).Imprimir();
}
