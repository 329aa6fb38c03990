// History of contacts: each contact with its duration, then its detail text line by line.

#include "frame/kpxBaseDllReg.h"
#include "platform/util/Nutilrtf.h"
#include "platform/util/SysUtils.h"
#include "platform/util/TStringList.h"

class TvLumORContatoHistorico : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.0.0.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        TnClientDataSet& contatos = *DataSet();
        // With no rows, nothing prints at all, not even a field lookup is done.
        if (contatos.IsEmpty()) return;
        TField& duracao = *contatos.FieldByName("DURACAOCONTATO");
        TField& detalhe = *contatos.FieldByName("Detalhcontato");
        const int total = contatos.RecordCount();
        int lidas = 0;
        for (contatos.First(); !contatos.Eof(); contatos.Next()) {
            RepParam("pPrevisaoTempo", FormatarDuracao(duracao.AsInteger()));
            RepPrintSection(8);
            // A contact's detail lines print as section 9 right after its own section 8, before
            // the next contact.
            ImprimirDetalheContato(detalhe.AsString());
            RepShowProgress(++lidas, total);
        }
    }

private:
    // "00" pads to at least two digits and never cuts. So 59 gives "00:59", 125 gives "02:05", and
    // 6000 gives "100:00".
    static std::string FormatarDuracao(int minutos) {
        const int horas = minutos / 60;
        return FormatFloat("00", horas) + ":" + FormatFloat("00", minutos - 60 * horas);
    }

    void ImprimirDetalheContato(const std::string& rtf) {
        TStringList linhas;
        // The RTF is turned into plain text and split into lines. An empty detail gives no lines,
        // so no section 9 prints for it.
        linhas.SetText(Nutilrtf::RTFToTXT(rtf));
        for (int i = 0; i < linhas.Count(); ++i) {
            RepParam("pTextoContato", linhas.Strings(i));
            RepPrintSection(9);
        }
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORContatoHistorico)
