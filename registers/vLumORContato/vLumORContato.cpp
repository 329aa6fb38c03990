// The list of contacts; the repeated rows of a contact print with its name and e-mail empty.

#include "frame/kpxBaseDllReg.h"
#include "platform/util/SysUtils.h"

// Prints one section 8 for each dataset row, in the dataset's order. Rows are compared only with
// the row just before them.
class TvLumORContato : public TkpxBaseDll {
public:
    using TkpxBaseDll::TkpxBaseDll;

    std::string Versao() override { return "[versao: 1.1.2.0]"; }
    void DoParamChange(TObject*, TkqdParamItem*) override {}
    void DoParamEnter(TObject*, TkqdParamItem*) override {}
    void DoParamExit(TObject*, TkqdParamItem*) override {}

    void ImprimirInterno() override {
        TnClientDataSet& contatos = *DataSet();
        TField& codigo = *contatos.FieldByName("CodigoContato");
        TField& nome = *contatos.FieldByName("NomeContato");
        TField& email = *contatos.FieldByName("Email");
        const int total = contatos.RecordCount();
        int lidas = 0;
        int anterior = 0;
        for (contatos.First(); !contatos.Eof(); contatos.Next()) {
            // Both cells are cleared for every row, so a repeated row of one contact prints them
            // empty instead of keeping the previous values.
            RepParam("R1", "");
            RepParam("R2", "");
            // Because anterior starts at 0, a first row with contact code 0 is also treated as a
            // repetition.
            if (codigo.AsInteger() != anterior) {
                // The code is zero-padded to six digits, so 42 gives "José Antônio - 000042".
                RepParam("R1", nome.AsString() + " - " + FormatFloat("000000", codigo.AsInteger()));
                RepParam("R2", email.AsString());
                anterior = codigo.AsInteger();
            }
            RepPrintSection(8);
            // Progress counts rows read out of the RecordCount taken before the loop.
            RepShowProgress(++lidas, total);
        }
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORContato)
