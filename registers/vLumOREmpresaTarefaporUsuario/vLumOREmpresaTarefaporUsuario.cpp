// The companies' tasks per responsible user, with the months each falls due and the total
// forecast time of each user.

#include "frame/kpxBaseDllReg.h"
#include "platform/util/Nutil.h"
#include "registers/shared/RegistroTarefas.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"

namespace {

// Prints one line per dataset row, grouped by responsible user, with the task's due months marked
// in the legends. A total line of forecast minutes follows each user's rows. The total prints when
// the user changes and once after the last row, and only when it is above zero.
constexpr int kSecaoLinha = 8;
constexpr int kSecaoTotal = 11;

}  // namespace

class TvLumOREmpresaTarefaporUsuario : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    void ImprimirInterno() override;
};

void TvLumOREmpresaTarefaporUsuario::ImprimirInterno() {
    TnClientDataSet& dados = *DataSet();
    dados.First();
    TField* usuario = dados.FieldByName("CodigoUsuarioResp");
    TField* nomeUsuario = dados.FieldByName("NomeUsuario");
    TField* meses = dados.FieldByName("PeriodoTarefaMes");
    TField* previsao = dados.FieldByName("PrevisaoHora");

    // Legends start blank and are cleared again after each row, so a row shows only its own
    // months.
    LimparMesesTarefa(*this, kMesesLegendas);
    int totalPrevisao = 0;
    // -1 means no user has been seen yet, so the first row never prints a total.
    int usuarioAnterior = -1;
    int linhas = 0;
    const int registros = dados.RecordCount();

    auto imprimirTotal = [&] {
        RepParam("pTextoPrev", "*** Total Usuário:");
        // Minutes become hours and minutes: 60 + 30 = 90 gives 001:30.
        RepParam("pPrev", Nutil::ConverteMinutoEmHoraStr(totalPrevisao, false, "%hhh:%mm", false));
        RepPrintSection(kSecaoTotal);
    };

    while (!dados.Eof()) {
        // A user whose rows add up to zero minutes gets no total line.
        if (totalPrevisao > 0 && usuarioAnterior != -1 && usuario->AsInteger() != usuarioAnterior) {
            imprimirTotal();
            totalPrevisao = 0;
        }
        MarcarMesesTarefa(*this, kMesesLegendas, meses->AsString());
        RepObjCaption("Step_1.Codigousuarioresp",
                      usuario->IsNull() ? "Usuário Responsável: Sem Usuário"
                                        : "Usuário Responsável: " + CodigoTarefaFormatado(usuario->AsInteger()) + " - " +
                                              nomeUsuario->AsString());
        // A null user reads as 0 here, so rows without a user and user 0 share one total.
        usuarioAnterior = usuario->AsInteger();
        totalPrevisao += previsao->AsInteger();
        RepPrintSection(kSecaoLinha);
        RepShowProgress(++linhas, registros);
        dados.Next();
        LimparMesesTarefa(*this, kMesesLegendas);
    }
    if (totalPrevisao > 0) imprimirTotal();
}

VLUM_REGISTRAR_CLASSE(TvLumOREmpresaTarefaporUsuario)
