// Issued documents per document type: every line names its establishment and registration, the
// document-type columns blank while they repeat, the observation below.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/DocumentosCabecalho.h"
#include "registers/shared/DocumentosColunasTipo.h"
#include "registers/shared/DocumentosInscricao.h"
#include "registers/shared/DocumentosListagem.h"

// Lists issued documents with one line per dataset row. Each row sets Etiqueta4 to the
// establishment line with its formatted registration, lets TnColunasTipoDocto fill the
// document-type columns and prints section 8. Every row counts toward progress.
class TvLumORDoctoEstabEmit : public TnListagemDocumentos {
public:
    using TnListagemDocumentos::TnListagemDocumentos;

    std::string Versao() override { return "[versao: 1.1.110.0]"; }

    void ImprimirInterno() override {
        TnClientDataSet& dados = *DataSet();
        dados.First();
        int feitos = 0;
        const int total = dados.RecordCount();
        const TField& codigoEstab = *dados.FieldByName("CodigoEstab");
        const TField& apelidoEstab = *dados.FieldByName("ApelidoEstab");
        const TField& observacao = *dados.FieldByName("Observsolic");
        TnInscricaoDocto inscricao(dados);
        TnColunasTipoDocto colunasTipo(dados);

        for (; !dados.Eof(); dados.Next()) {
            RepObjCaption("Etiqueta4", "Filial: " + LinhaFilial(codigoEstab, apelidoEstab, inscricao.Formatar(true)));
            colunasTipo.Imprimir(*this);
            RepPrintSection(8);
            // Section 9 holds the observation and prints only when it is not blank or whitespace.
            if (!Trim(observacao.AsString()).empty()) RepPrintSection(9);
            RepShowProgress(++feitos, total);
        }
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORDoctoEstabEmit)
