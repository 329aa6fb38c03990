// Entry-count charts: the entries of a period counted by the host's entry-count module, one
// chart per group of the chosen grouping (company and establishment, module, user), each on its
// own page, with one point per user or per module.

#include <memory>
#include <vector>

#include "frame/kpxBaseDllReg.h"
#include "platform/office/Nutilpersonal.h"
#include "platform/office/Vlumsfuncoes_u.h"
#include "platform/util/SysUtils.h"
#include "registers/shared/PreencherGrafico.h"
#include "statistics/shared/ListaEmpresas.h"
#include "statistics/shared/ModuloApontamento.h"

namespace {

// Index field names of the module's rows for a grouping; empty keeps the module's order.
std::string ordemDosLancamentos(const std::string& quebra, bool porNome) {
    if (quebra == "1")
        return porNome ? "CODIGOEMPRESA;CODIGOESTAB;CODIGOMODULO;NOMEUSUARIO" : "CODIGOEMPRESA;CODIGOESTAB;CODIGOMODULO;CODIGOUSUARIO";
    if (quebra == "2") return porNome ? "CODIGOMODULO;NOMEUSUARIO" : "CODIGOMODULO;CODIGOUSUARIO";
    if (quebra == "3")
        return porNome ? "CODIGOEMPRESA;CODIGOESTAB;CODIGOUSUARIO;NOMEMODULO" : "CODIGOEMPRESA;CODIGOESTAB;CODIGOUSUARIO;CODIGOMODULO";
    if (quebra == "4") return porNome ? "CODIGOUSUARIO;NOMEMODULO" : "CODIGOUSUARIO;CODIGOMODULO";
    return "";
}

// A parameter as a whole number, an empty text giving 0; any other text that is no number raises
// the parameter's conversion error.
int inteiroOuZero(const TkqdParamItem& item) { return Trim(item.GetAsString()).empty() ? 0 : item.GetAsInteger(); }

// What a row's group is made of; which parts count depends on the grouping.
struct Grupo {
    int empresa = 0;
    int estab = 0;
    int modulo = 0;  // after folding
    int usuario = 0;
};

bool grupoMudou(const std::string& quebra, const Grupo& anterior, const Grupo& atual) {
    const bool estabelecimento = anterior.empresa != atual.empresa || anterior.estab != atual.estab;
    if (quebra == "1") return estabelecimento || anterior.modulo != atual.modulo;
    if (quebra == "2") return anterior.modulo != atual.modulo;
    if (quebra == "3") return estabelecimento || anterior.usuario != atual.usuario;
    if (quebra == "4") return anterior.usuario != atual.usuario;
    return false;
}

}  // namespace

class TvLumOGLancamentoPorUsuario : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.1.6.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}
    void AntesConfigurar() override { TkpxBaseDll::AntesConfigurar(); }
    void DepoisConfigurar(TObject* control) override { TkpxBaseDll::DepoisConfigurar(control); }

    void ImprimirInterno() override {
        const std::unique_ptr<TnDMPowerParam> modulo = CriarModuloApontamento();
        TnListaEmpresas empresas;
        agrupar_ = StrToIntDef(Trim(RepParam("pTotalizarModulo")), 0) == 1;
        if (!modulo) return;

        TkqdPowerParam& params = *Report()->GetParams();
        TnClientDataSet& lancamentos =
            ProcessarModuloApontamento(*modulo, *this, params.Param("pDataIni").GetAsDate(), params.Param("pDataFim").GetAsDate(),
                                       IntToStr(inteiroOuZero(params.Param("pQuebra"))));
        quebra_ = params.GetValues("pQuebra");
        const bool porEmpresa = quebra_ == "1" || quebra_ == "3";
        const std::string ordem = ordemDosLancamentos(quebra_, inteiroOuZero(params.Param("pOrdenar")) == 1);
        if (!ordem.empty()) lancamentos.SetIndexFieldNames(ordem);
        lancamentos.First();
        const TnColunasApontamento colunas(lancamentos);
        auto grupoDaLinha = [&] {
            Grupo grupo{0, 0, AgruparModulo(colunas.modulo->AsInteger()), colunas.usuario->AsInteger()};
            if (porEmpresa) {
                grupo.empresa = colunas.empresa->AsInteger();
                grupo.estab = colunas.estab->AsInteger();
            }
            return grupo;
        };

        TnGraficoRelatorio grafico(*Report());
        grafico.Preparar(MontarTituloGrafico(lancamentos, colunas, empresas), 1, "0");
        const int total = lancamentos.RecordCount();
        int feitos = 0;
        Grupo anterior = grupoDaLinha();
        while (!lancamentos.Eof()) {
            const Grupo atual = grupoDaLinha();
            if (grupoMudou(quebra_, anterior, atual)) {
                grafico.Imprimir();
                grafico.Reiniciar(MontarTituloGrafico(lancamentos, colunas, empresas));
                Report()->SetCSLIsPageEnd(true);
            }
            AdicionarLinha(grafico, colunas);
            RepShowProgress(++feitos, total);
            anterior = atual;
            lancamentos.Next();
        }
        grafico.Imprimir();
    }

private:
    // The main module of a code when module sub-divisions are folded; the code itself otherwise.
    int AgruparModulo(int codigo) const { return agrupar_ ? Vlumsfuncoes_u::PegarCodigoModulo(codigo) : codigo; }

    // A module's label: the main module's name when folding, the sub-division's caption otherwise.
    std::string RotuloModulo(int codigo) const {
        return agrupar_ ? Nutilpersonal::STR_nPerModulo[AgruparModulo(codigo) - 1]
                        : Vlumsfuncoes_u::PegarCaptionModuloSubDivisao(codigo);
    }

    bool PontosPorUsuario() const { return quebra_ == "1" || quebra_ == "2"; }

    void AdicionarLinha(TnGraficoRelatorio& grafico, const TnColunasApontamento& colunas) const {
        const double valor = colunas.Total();
        if (PontosPorUsuario()) grafico.Somar(valor, colunas.nomeUsuario->AsString());
        else if (agrupar_) grafico.Somar(valor, RotuloModulo(colunas.modulo->AsInteger()));
        else grafico.Adicionar(valor, RotuloModulo(colunas.modulo->AsInteger()));
    }

    // The texts of the current row's group: R1 (company line), R2 (title) and the legend's title
    // lines it gives back. An empty result leaves the company line and the legend empty.
    std::vector<std::string> MontarTituloGrafico(const TnClientDataSet& lancamentos, const TnColunasApontamento& colunas,
                                                 TnListaEmpresas& empresas) {
        static const std::pair<const char*, const char*> kTitulos[] = {
            {"1", "Total Lançamentos por Empresa/Módulo/Usuário - "},
            {"2", "Total Lançamentos por Módulo/Usuário - "},
            {"3", "Total Lançamentos por Empresa/Usuário/Módulo - "},
            {"4", "Total Lançamentos por Usuário/Módulo - "},
        };
        const char* titulo = nullptr;
        for (const auto& [quebra, texto] : kTitulos)
            if (quebra_ == quebra) titulo = texto;
        if (!titulo) return {};

        RepParam("R2", titulo + RepParam("pDataIni") + " a " + RepParam("pDataFim"));
        RepParam("R1", "");
        if (lancamentos.IsEmpty()) return {};
        if (quebra_ == "1" || quebra_ == "3") {
            const int empresa = colunas.empresa->AsInteger();
            empresas.Posicionar({Variant(empresa), Variant(colunas.estab->AsInteger())});
            RepParam("R1", "Empresa: " + FormatFloat("0000", empresa) + " - " + empresas.NomeEmpresa() + " - " +
                               empresas.ApelidoEstab());
        }
        if (PontosPorUsuario()) return {"Lançamentos - " + RotuloModulo(colunas.modulo->AsInteger())};
        return {"Lançamentos - " + FormatFloat("0000", colunas.usuario->AsInteger()) + " " + colunas.nomeUsuario->AsString()};
    }

    bool agrupar_ = false;
    std::string quebra_;
};

VLUM_REGISTRAR_CLASSE(TvLumOGLancamentoPorUsuario)
