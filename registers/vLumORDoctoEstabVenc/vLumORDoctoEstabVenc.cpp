// Documents due per document type: every line names its establishment and registration, the
// document-type columns blank while they repeat. pDiaEmissao "1" lists every document with its
// issue-day columns and the observation below; otherwise the documents due in the period, one
// line each with the observation beside.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/DocumentosCabecalho.h"
#include "registers/shared/DocumentosColunasTipo.h"
#include "registers/shared/DocumentosInscricao.h"
#include "registers/shared/DocumentosListagem.h"
#include "registers/shared/DocumentosVencimento.h"

class TvLumORDoctoEstabVenc : public TnListagemDocumentos {
public:
    using TnListagemDocumentos::TnListagemDocumentos;

    std::string Versao() override { return "[versao: 1.1.110.0]"; }

    void DoParamChange(TObject*, TkqdParamItem* item) override { ExigirPeriodoVencimento(*this, item); }

    void ImprimirInterno() override {
        TnPeriodoVencimento periodo(*this);
        TnClientDataSet& dados = *DataSet();
        dados.First();
        int feitos = 0;
        const int total = dados.RecordCount();
        const TField& codigoEstab = *dados.FieldByName("CodigoEstab");
        const TField& apelidoEstab = *dados.FieldByName("ApelidoEstab");
        const TField& observacao = *dados.FieldByName("Observsolic");
        const TField& vencimento = *dados.FieldByName("DataVctoDocto");
        TnInscricaoDocto inscricao(dados);
        TnColunasTipoDocto colunasTipo(dados);

        DisporColunas(periodo.DiaEmissao());
        for (; !dados.Eof(); dados.Next()) {
            if (periodo.DiaEmissao() || periodo.Contem(vencimento.AsDateTime())) {
                RepObjCaption("Etiqueta6", LinhaFilial(codigoEstab, apelidoEstab, inscricao.Formatar(true)));
                colunasTipo.Imprimir(*this);
                if (periodo.DiaEmissao()) {
                    RepPrintSection(8);
                    if (!Trim(observacao.AsString()).empty()) RepPrintSection(9);
                } else {
                    RepPrintSection(10);
                }
            }
            RepShowProgress(++feitos, total);
        }
    }

private:
    // The issue-day columns show only in their mode; in the period mode the observation takes
    // their place, its heading over the observation's column.
    void DisporColunas(bool diaEmissao) {
        TkpxReport& relatorio = *Report();
        for (const char* nome : {"Etiqueta7", "Step_1.DataEmissao", "Step_1.Diasemissaodocto Legenda", "Step_1.Diasemissaodocto"})
            relatorio.LabelByName(nome).Visible = diaEmissao;
        TkpxLabel& legendaObservacao = relatorio.LabelByName("Step_1.Observsolic Legenda");
        legendaObservacao.Visible = !diaEmissao;
        if (!diaEmissao) {
            const TkpxLabel& observacao = relatorio.LabelByName("Step_1.Observsolic");
            legendaObservacao.Left = observacao.Left;
            legendaObservacao.Width = observacao.Width;
        }
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORDoctoEstabVenc)
