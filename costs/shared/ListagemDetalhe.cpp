/*
 * Prints one section-8 band per row of the report's main data set, from the first row on, and
 * reports progress after each. Fields and labels are looked up once before the loop. For each row
 * the key and the compared columns are checked against the previous row, the label captions are
 * set (blank on a repeat), and the optional callback is told the outcome before the band prints.
 */
#include "costs/shared/ListagemDetalhe.h"

namespace {

// No cost date equals it, so the first line never counts as repeated.
constexpr double kDataInicial = 693594;

constexpr const char* kPrefixoColuna = "Step_1.";

bool ehData(const TField& field) {
    return field.DataType() == TFieldType::ftDate || field.DataType() == TFieldType::ftDateTime;
}

double valorComparado(const TField& field) {
    // Dates are read as date-times and every other column as a large integer, so one double
    // comparison serves both.
    return ehData(field) ? field.AsDateTime() : static_cast<double>(field.AsLargeInt());
}

// A column compared with the previous row's value.
struct ColunaComparada {
    TField* campo;
    double anterior;
};

// An object of the line, found once, and the column it shows.
struct ObjetoDaLinha {
    TkpxLabel* etiqueta;
    TField* campo;
};

}  // namespace

void ImprimirListagemDetalhe(TkpxBaseDll& relatorio, const TnListagemDetalhe& listagem,
                             const TnRotularLinha& rotular) {
    TnClientDataSet& dados = *relatorio.DataSet();
    dados.First();
    const int total = dados.RecordCount();

    TField* chave = dados.FieldByName(listagem.ColunaChave);
    std::vector<ColunaComparada> comparadas;
    for (const std::string& coluna : listagem.ColunasComparadas) {
        TField* campo = dados.FieldByName(coluna);
        comparadas.push_back({campo, ehData(*campo) ? kDataInicial : 0});
    }
    std::vector<ObjetoDaLinha> objetos;
    for (const std::string& nome : listagem.Objetos)
        objetos.push_back({&relatorio.Report()->LabelByName(nome),
                           dados.FieldByName(nome.substr(std::string(kPrefixoColuna).size()))});

    double chaveAnterior = 0;
    // The data set already stands on its first row here, so these are that row's values.
    if (listagem.InicioDaPrimeiraLinha && !dados.IsEmpty())
        for (ColunaComparada& coluna : comparadas) coluna.anterior = valorComparado(*coluna.campo);

    int contador = 0;
    bool primeira = true;
    while (!dados.Eof()) {
        const double valorChave = static_cast<double>(chave->AsLargeInt());
        const bool mesmaChave = valorChave == chaveAnterior;
        chaveAnterior = valorChave;
        // Only a row after the first can be repeated, and under InicioDaPrimeiraLinha only one
        // whose key is not null.
        bool repetida = !primeira && !(listagem.InicioDaPrimeiraLinha && chave->IsNull());
        for (ColunaComparada& coluna : comparadas) {
            const double valor = valorComparado(*coluna.campo);
            // Each previous value is updated even after a mismatch, so the next row is always
            // compared with this one.
            repetida = repetida && mesmaChave && valor == coluna.anterior;
            coluna.anterior = valor;
        }
        for (const ObjetoDaLinha& objeto : objetos)
            objeto.etiqueta->SetLiteralCaption(repetida ? std::string() : objeto.campo->AsString());
        if (rotular) rotular(repetida);
        relatorio.RepPrintSection(8);
        relatorio.RepShowProgress(++contador, total);
        primeira = false;
        dados.Next();
    }
}
