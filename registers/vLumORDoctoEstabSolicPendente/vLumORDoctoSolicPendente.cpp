// Requested documents per document type, all of them or only those still pending: every line
// names its establishment and registration, the document-type columns blank while they repeat.

#include "frame/kpxBaseDllReg.h"
#include "registers/shared/DocumentosCabecalho.h"
#include "registers/shared/DocumentosColunasTipo.h"
#include "registers/shared/DocumentosInscricao.h"
#include "registers/shared/DocumentosListagem.h"
#include "registers/shared/DocumentosSolicitados.h"

// Lists requested documents with one line per row that TnFiltroSolicitados keeps. The title comes
// from pDocto. Each kept row sets the establishment line with its formatted registration, lets
// TnColunasTipoDocto fill the document-type columns and prints section 8.
class TvLumORDoctoSolicPendente : public TnListagemDocumentos {
public:
    using TnListagemDocumentos::TnListagemDocumentos;

    std::string Versao() override { return "[versao: 1.1.110.0]"; }

    void ImprimirInterno() override {
        const std::string pDocto = RepParam("pDocto");
        // pDocto "1" gives the title for all documents; any other value, empty included, gives the
        // pending one.
        RepObjCaption("Titulo", pDocto == "1" ? "Documentos Solicitados por Filial"
                                              : "Documentos Solicitados por Filial - Pendentes");
        TnClientDataSet& dados = *DataSet();
        dados.First();
        int feitos = 0;
        const int total = dados.RecordCount();
        const TField& codigoEstab = *dados.FieldByName("CodigoEstab");
        const TField& apelidoEstab = *dados.FieldByName("ApelidoEstab");
        TnInscricaoDocto inscricao(dados);
        TnColunasTipoDocto colunasTipo(dados);
        TnFiltroSolicitados filtro(dados, RepParam("pEnviada"), pDocto, "DataSolicDocto");

        for (; !dados.Eof(); dados.Next()) {
            // Rejected rows are skipped before the progress step, so progress counts only listed
            // rows against the total of all rows.
            if (!filtro.Listada()) continue;
            RepObjCaption("Step_1.Codigoestab", "Filial: " + LinhaFilial(codigoEstab, apelidoEstab, inscricao.Formatar(true)));
            colunasTipo.Imprimir(*this);
            RepPrintSection(8);
            RepShowProgress(++feitos, total);
        }
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORDoctoSolicPendente)
