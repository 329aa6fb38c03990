// Monthly entry counts: one row per module or sub-division with a column per month of the
// period and the average, grouped by company and establishment, by user, or both.

#include "frame/kpxBaseDllReg.h"
#include "statistics/shared/LimiteMeses.h"
#include "statistics/shared/ListaEmpresas.h"
#include "statistics/shared/TextosLancamentos.h"
#include "statistics/vLumORLancamentoPorUsuarioMensal/LancamentosMensais.h"

class TvLumORLancamentoPorUsuarioMensal : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.1.6.0]"; }
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}
    void AntesConfigurar() override { TkpxBaseDll::AntesConfigurar(); }
    void DepoisConfigurar(TObject* control) override {
        TkpxBaseDll::DepoisConfigurar(control);
        Report()->MsgConfigurar({"Mensagem"});
    }

    void ImprimirInterno() override {
        TkqdPowerParam& params = *Report()->GetParams();
        FEmitirTotais = params.Param("pEmitirTotais").GetAsInteger() == 1;
        FCompetInicial = params.Param("pDataIni").GetAsDate();
        FCompetFinal = params.Param("pDataFim").GetAsDate();
        // A period that ends before it starts has no month: the module would never run, the
        // print table would get no month column and every average would divide by zero. It is
        // refused here, before anything is created, with the suite's message for such a period.
        if (FCompetInicial > FCompetFinal) throw EkqdError("Data inicial não pode ser maior que a data final. Verifique!");
        params.SetValues("pDataIni", FormatDateTime("MM/YYYY", FCompetInicial));
        params.SetValues("pDataFim", FormatDateTime("MM/YYYY", FCompetFinal));
        RepParam("R16", TextoAgrupamento(params.Param("pQuebra").GetAsInteger()));
        if (ExcedeLimiteMeses(FCompetInicial, FCompetFinal)) {
            Report()->MsgMensagem(0, kMensagemLimiteMeses);
            return;
        }

        TnListaEmpresas curEmpresa;
        FTipo = params.Param("pTipo").GetAsInteger();
        FQuebra = params.Param("pQuebra").GetAsInteger();
        FOrdenar = params.Param("pOrdenar").GetAsInteger();
        TnLancamentosMensais lancamentos(*this, curEmpresa,
                                         {FCompetInicial, FCompetFinal, params.Param("pQuebra").GetAsString(), FQuebra,
                                          FTipo, FOrdenar, FEmitirTotais});
        if (!lancamentos.ProcessarCalculoApontamento()) return;
        lancamentos.CriarCDSImpressao();
        lancamentos.TotalizarCDSImpressao();
        lancamentos.Imprimir();
    }

protected:
    TDateTime FCompetInicial = 0;
    TDateTime FCompetFinal = 0;
    int FQuebra = 0;
    int FOrdenar = 0;
    int FTipo = 0;
    bool FEmitirTotais = false;
};

VLUM_REGISTRAR_CLASSE(TvLumORLancamentoPorUsuarioMensal)
