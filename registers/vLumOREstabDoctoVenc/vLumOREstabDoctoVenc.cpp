// Documents due per establishment: a heading with company and establishment opens every run of
// documents of one establishment and document type. pDiaEmissao "1" lists every document with
// its issue-day columns; otherwise the documents due in the period, the columns moved right.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/DocumentosCabecalho.h"
#include "registers/shared/DocumentosInscricao.h"
#include "registers/shared/DocumentosListagem.h"
#include "registers/shared/DocumentosVencimento.h"

class TvLumOREstabDoctoVenc : public TnListagemDocumentos {
public:
    using TnListagemDocumentos::TnListagemDocumentos;

    std::string Versao() override { return "[versao: 1.1.18.0]"; }

    void DoParamChange(TObject*, TkqdParamItem* item) override { ExigirPeriodoVencimento(*this, item); }

    void ImprimirInterno() override {
        TnPeriodoVencimento periodo(*this);
        TnClientDataSet& dados = *DataSet();
        dados.First();
        int feitos = 0;
        const int total = dados.RecordCount();
        const TField& codigoTipoDocto = *dados.FieldByName("CodigoTipoDocto");
        const TField& descrTipoDocto = *dados.FieldByName("DescrTipoDocto");
        const TField& observacao = *dados.FieldByName("Observsolic");
        const TField& vencimento = *dados.FieldByName("DataVctoDocto");
        const TField& emissao = *dados.FieldByName("DataEmissao");
        TnInscricaoDocto inscricao(dados);
        TnCabecalhoEmpresaEstab cabecalho(dados);

        DisporColunas(periodo.DiaEmissao());
        for (; !dados.Eof(); dados.Next()) {
            if (!periodo.DiaEmissao() && !periodo.Contem(vencimento.AsDateTime())) continue;
            RepParam("pDoctoativa", "Documento: " + FormatFloat("0000", codigoTipoDocto.AsFloat()) + " " +
                                        descrTipoDocto.AsString());
            RepObjCaptionLiteral("Step_1.Inscrfederal", inscricao.Formatar(false));
            if (periodo.DiaEmissao()) RepParam("pDataVencDia", emissao.DisplayText());
            cabecalho.Imprimir([this](const std::string& texto) { RepParam("pEmpresaEstab", texto); });
            RepPrintSection(8);
            if (!Trim(observacao.AsString()).empty()) RepPrintSection(9);
            RepShowProgress(++feitos, total);
        }
    }

private:
    // The issue-day columns show only in their mode; without them the heading widens and the
    // registration and due-date columns move right.
    void DisporColunas(bool diaEmissao) {
        TkpxReport& relatorio = *Report();
        for (const char* nome : {"Step_1.Diasemissaodocto Legenda", "Step_1.Diasemissaodocto", "Etiqueta5", "pDataVencDia"})
            relatorio.LabelByName(nome).Visible = diaEmissao;
        relatorio.LabelByName("pEmpresaEstab").Width = diaEmissao ? 306 : 366;
        for (const char* nome : {"Step_1.Inscrfederal Legenda", "Step_1.Inscrfederal"})
            relatorio.LabelByName(nome).Left = diaEmissao ? 342 : 402;
        for (const char* nome : {"Step_1.Datavctodocto Legenda", "Step_1.Datavctodocto"})
            relatorio.LabelByName(nome).Left = diaEmissao ? 444 : 504;
    }
};

VLUM_REGISTRAR_CLASSE(TvLumOREstabDoctoVenc)
