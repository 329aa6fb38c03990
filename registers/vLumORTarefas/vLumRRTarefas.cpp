// The office's task register: every task in classification order with its schedule, plain or
// grouped (a page per top-level group, a blank line before the titles), with the tasks'
// parameter fields on request.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/RegistroTarefas.h"
#include "registers/shared/RelatorioMovimentoTarefa.h"

namespace {

// A TipoTarefa of 1 marks a title row rather than a task.
constexpr int kTipoTitulo = 1;
constexpr int kSecaoLinha = 8;
constexpr int kSecaoBranco = 9;
constexpr int kSecaoCampos = 10;

// StrToIntDef falls back to -1, so an empty or non-numeric value is off; only a value that reads
// as 1 is on.
bool ligado(const std::string& valor) { return StrToIntDef(valor, -1) == 1; }

}  // namespace

class TvLumRRTarefas : public TnRelatorioMovimentoTarefa {
public:
    using TnRelatorioMovimentoTarefa::TnRelatorioMovimentoTarefa;
    void ImprimirInterno() override;

    // The top segment of a dotted classification: the text before its first ".".
    static std::string PrimeiroNivel(const std::string& classificacao) {
        // With no "." in the text, find gives npos and substr returns the whole text; "1.02.3"
        // gives "1".
        return classificacao.substr(0, classificacao.find('.'));
    }

private:
    // Top segment of the row just printed, compared with the next row's to decide a page break.
    std::string FGrupoAnterior;
};

void TvLumRRTarefas::ImprimirInterno() {
    TnClientDataSet& dados = *DataSet();
    dados.First();
    TField* tipo = dados.FieldByName("TipoTarefa");
    TField* classificacao = dados.FieldByName("ClassifTarefa");
    TField* periodo = dados.FieldByName("PeriodoTarefa");
    TField* meses = dados.FieldByName("PeriodoTarefaMes");
    TField* dia = dados.FieldByName("PeriodoTarefaDia");
    TField* vencimento = dados.FieldByName("Vctosabdomfer");
    TField* campos = dados.FieldByName("CampoTarefa");

    // Only layout "2" is grouped; otherwise the break and blank-line options are ignored.
    const bool agrupado = RepParam("oStep_1") == "2";
    const bool quebraGrupo = agrupado && ligado(RepParam("pQuebraGrupo"));
    const bool pularLinha = agrupado && ligado(RepParam("pPularLinha"));
    const bool detalhar = ligado(RepParam("pDetalharTarefa"));
    int linhas = 0;
    const int registros = dados.RecordCount();

    while (!dados.Eof()) {
        const bool titulo = tipo->AsInteger() == kTipoTitulo;
        // Title rows set R1 to "S", have no periodicity name, and get a blank line before them
        // when requested.
        if (titulo) {
            RepObjCaption("R1", "S");
            RepObjCaption("Etiqueta5", "");
            if (pularLinha) RepPrintSection(kSecaoBranco);
        } else {
            RepObjCaption("Etiqueta5", NomePeriodoTarefa(periodo->AsInteger()));
            RepObjCaption("R1", "");
        }
        // Months are marked for title rows too, from the row's own month text.
        MarcarMesesTarefa(*this, kMesesLegendas, meses->AsString());
        if (titulo) {
            // Title rows blank the day and the due-date rule.
            RepObjCaption("Step_1.Periodotarefadia", "");
            RepObjCaption("Step_1.Vctosabdomfer", "");
        } else {
            RepObjCaptionLiteral("Step_1.Periodotarefadia", dia->AsString());
            // A rule without a name leaves the previous line's in place.
            if (const std::string regra = NomeVctoSabDomFer(vencimento->AsInteger()); !regra.empty())
                RepObjCaption("Step_1.Vctosabdomfer", regra);
        }
        RepPrintSection(kSecaoLinha);
        // The parameter fields print right after their task's line, as section 10.
        if (detalhar) ImprimirCamposTarefa(*this, campos->AsString(), kSecaoCampos);
        RepShowProgress(++linhas, registros);

        FGrupoAnterior = PrimeiroNivel(classificacao->AsString());
        dados.Next();
        // Cleared after every line, so the next row does not inherit the month marks.
        LimparMesesTarefa(*this, kMesesLegendas);
        // After Next the field reads the next row; for example "1.01" followed by "2.01" compares
        // "1" with "2" and ends the page. No break follows the last row.
        if (quebraGrupo && !dados.Eof() && Trim(FGrupoAnterior) != Trim(PrimeiroNivel(classificacao->AsString())))
            Report()->SetCSLIsPageEnd(true);
    }
}

VLUM_REGISTRAR_CLASSE(TvLumRRTarefas)
