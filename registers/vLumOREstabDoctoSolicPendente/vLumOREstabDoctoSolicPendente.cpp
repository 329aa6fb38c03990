// Requested documents per establishment, all of them or only those still pending: a heading
// with company and establishment, and the registration, open every run of documents of one
// establishment and document type.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/DocumentosCabecalho.h"
#include "registers/shared/DocumentosInscricao.h"
#include "registers/shared/DocumentosListagem.h"
#include "registers/shared/DocumentosSolicitados.h"

// Lists requested documents per establishment, one line per row that TnFiltroSolicitados keeps,
// with the title chosen by pDocto. Each kept row lets TnCabecalhoEmpresaEstab set the Etiqueta3
// heading and prints section 8, followed by section 9 when the observation is not blank.
class TvLumOREstabDoctoSolicPendente : public TnListagemDocumentos {
public:
    using TnListagemDocumentos::TnListagemDocumentos;

    std::string Versao() override { return "[versao: 1.1.110.0]"; }

    void ImprimirInterno() override {
        const std::string pDocto = RepParam("pDocto");
        // pDocto "1" gives the title for all documents; any other value, empty included, gives the
        // pending one.
        RepObjCaption("Titulo", pDocto == "1" ? "Filiais por Documento Solicitado"
                                              : "Filiais por Documento Solicitado - Pendentes");
        TnClientDataSet& dados = *DataSet();
        dados.First();
        int feitos = 0;
        const int total = dados.RecordCount();
        const TField& observacao = *dados.FieldByName("Observsolic");
        TnInscricaoDocto inscricao(dados);
        TnCabecalhoEmpresaEstab cabecalho(dados);
        TnFiltroSolicitados filtro(dados, RepParam("pEnviada"), pDocto, "Datasolicdocto_2");

        for (; !dados.Eof(); dados.Next()) {
            if (!filtro.Listada()) continue;
            // The registration is blanked on every row and filled only when the heading helper
            // returns true, so it shows only on those rows.
            RepObjCaption("Step_1.Inscrfederal", "");
            if (cabecalho.Imprimir([this](const std::string& texto) { RepObjCaption("Etiqueta3", texto); }))
                RepObjCaptionLiteral("Step_1.Inscrfederal", inscricao.Formatar(false));
            RepPrintSection(8);
            if (!Trim(observacao.AsString()).empty()) RepPrintSection(9);
            // Progress counts only listed rows against the total of all rows.
            RepShowProgress(++feitos, total);
        }
    }
};

VLUM_REGISTRAR_CLASSE(TvLumOREstabDoctoSolicPendente)
