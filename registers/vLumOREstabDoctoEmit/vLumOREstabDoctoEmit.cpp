// Issued documents per establishment: a heading with company and establishment opens every run
// of documents of one establishment and document type; every line shows the registration.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/DocumentosCabecalho.h"
#include "registers/shared/DocumentosInscricao.h"
#include "registers/shared/DocumentosListagem.h"

class TvLumOREstabDoctoEmit : public TnListagemDocumentos {
public:
    using TnListagemDocumentos::TnListagemDocumentos;

    std::string Versao() override { return "[versao: 1.1.110.0]"; }

    void ImprimirInterno() override {
        TnClientDataSet& dados = *DataSet();
        dados.First();
        int feitos = 0;
        const int total = dados.RecordCount();
        const TField& observacao = *dados.FieldByName("Observsolic");
        TnInscricaoDocto inscricao(dados);
        TnCabecalhoEmpresaEstab cabecalho(dados);

        for (; !dados.Eof(); dados.Next()) {
            cabecalho.Imprimir([this](const std::string& texto) { RepObjCaption("Etiqueta6", texto); });
            RepObjCaptionLiteral("Step_1.Inscrfederal", inscricao.Formatar(false));
            RepPrintSection(8);
            if (!Trim(observacao.AsString()).empty()) RepPrintSection(9);
            RepShowProgress(++feitos, total);
        }
    }
};

VLUM_REGISTRAR_CLASSE(TvLumOREstabDoctoEmit)
