#pragma once

// The office's cost accounts, plainly or grouped along the dotted classification, with the
// column heading repeated on every page.

#include "costs/shared/ListagemCustos.h"
#include "platform/report/KpxSectionHook.h"

class TvLumORCustoEscrit : public TnListagemCustos {
public:
    using TnListagemCustos::TnListagemCustos;

    bool FPrimeiraVez = true;    // the first page header of the run is still to come
    bool AEhPrimeiraVez = true;  // the next group row is the first on its page: no blank line before it

    // The classification without its last level: "1.02.003" gives "1.02"; no "." gives "".
    static std::string TiraNivel(const std::string& _AClass) {
        const size_t ponto = _AClass.rfind('.');
        return ponto == std::string::npos ? "" : _AClass.substr(0, ponto);
    }

    // After the page header of every page but the first, the heading of the layout in use.
    void PrintCabecalho(TObject*, int Section) {
        if (Section != 1) return;
        if (FPrimeiraVez) {
            FPrimeiraVez = false;
            return;
        }
        RepPrintSection(Agrupado() ? kCabecalhoAgrupado : kCabecalhoSimples);
    }

    void ImprimirInterno() override {
        TkpxSectionHook gancho(*Report(), &TkpxReport::OnAfterSection,
                               [this](TObject* sender, int section) { PrintCabecalho(sender, section); });
        FPrimeiraVez = true;
        AEhPrimeiraVez = true;
        const bool quebraGrupo = RepParam("pQuebraGrupo") == "1";
        const bool pularLinha = RepParam("pPularLinha") == "1";
        TnClientDataSet& dados = *DataSet();
        TField* codigo = dados.FieldByName("CodigoCustoEscrit");
        TField* tipo = dados.FieldByName("TipoCustoEscrit");
        TField* classificacao = dados.FieldByName("ClassifCustoEscrit");
        TField* descricao = dados.FieldByName("DescrCustoEscrit");
        TField* valor = dados.FieldByName("ValorCusto");
        TField* descrDepartamento = dados.FieldByName("DescrDptoEscrit");
        TField* departamento = dados.FieldByName("CodigoDptoEscrit");
        dados.First();
        const int total = dados.RecordCount();
        int contador = 0;
        const auto valorFormatado = [&] { return FormatFloat("#0.00", valor->AsFloat()); };
        const auto valorDaLinha = [&] { return tipo->AsInteger() == kGrupo ? "" : valorFormatado(); };

        if (!Agrupado()) {
            RepPrintSection(kCabecalhoSimples);
            while (!dados.Eof()) {
                AEhPrimeiraVez = false;
                RepObjCaption("Step_1.Valorcusto", valorDaLinha());
                RepObjCaption("custoescrit", codigo->AsString());
                RepObjCaptionLiteral("Descrcustoescrit", descricao->AsString());
                RepObjCaption("Dptoescrit", departamento->AsString());
                RepObjCaptionLiteral("Descrdptoescrit", descrDepartamento->AsString());
                RepObjCaption("Valorcusto", valorFormatado());
                RepPrintSection(11);
                RepShowProgress(++contador, total);
                dados.Next();
            }
            return;
        }

        RepPrintSection(kCabecalhoAgrupado);
        while (!dados.Eof()) {
            if (pularLinha && !AEhPrimeiraVez && tipo->AsInteger() == kGrupo) RepPrintSection(12);
            AEhPrimeiraVez = false;
            RepObjCaption("Step_1.Valorcusto", valorDaLinha());
            RepPrintSection(9);
            RepShowProgress(++contador, total);
            dados.Next();
            // Reads the row the cursor moved to: after the last row it stays there, so a last
            // top-level row asks for one more page end, which prints nothing.
            if (quebraGrupo && TiraNivel(classificacao->AsString()).empty()) {
                AEhPrimeiraVez = true;
                RepEndOfPage(true);
            }
        }
    }

private:
    static constexpr int kGrupo = 1;
    static constexpr int kCabecalhoAgrupado = 8;
    static constexpr int kCabecalhoSimples = 10;

    bool Agrupado() const { return RepParam("oStep_1") == "3"; }
};
