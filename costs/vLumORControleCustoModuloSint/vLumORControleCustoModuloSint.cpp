// Cost control by module over up to twelve competences: per module, one line block per client
// company, then the module's month totals.

#include <array>

#include "costs/shared/ControleCusto.h"
#include "costs/shared/ControleCustoSintetico.h"
#include "frame/kpxBaseDllReg.h"

namespace {

// The sections and captions `TnControleSintetico` prints with for the per-module layout.
constexpr TnSecoesControleSintetico kSecoes{8, 15, 12, 13, 14};
constexpr TnEtiquetasControleSintetico kEtiquetas{
    {"Step_1.CodigoEmpresa", "Step_1.NomeEmpresa"}, {"Etiqueta53", "Etiqueta54"}, {"Etiqueta22", "Etiqueta23"}};

}  // namespace

class TvLumRRControleCustoModuloSint : public TnControleCusto {
public:
    using TnControleCusto::TnControleCusto;

    void ImprimirInterno() override {
        TnClientDataSet& dados = *DataSet();
        const TnColunasControleSintetico colunas(dados);
        TnControleSintetico controle(*this, kSecoes, kEtiquetas, "Controle Custos por Módulos - Competência: ");
        // The labels follow the row the line prints with: the company test steps back a row.
        controle.RotularReferencias("[Step_1.CodigoEmpresa]", "[Step_1.NomeEmpresa]");

        // Month totals of the current module, where column n is held at n - 1; cleared whenever
        // the module changes.
        std::array<int64_t, 12> totaisMes{};
        int64_t totalModulo = 0;
        // Ends a line: adds the line's selected sum to the module total, shows it in `tGeral` and
        // the month totals in t1 to t12, with a total of 0 or less shown blank.
        const auto terminarLinha = [&] {
            totalModulo += controle.SomaSelecionada();
            RepObjCaption("tGeral", IntToStr(totalModulo));
            for (int coluna = 1; coluna <= 12; ++coluna) {
                const int64_t total = totaisMes[coluna - 1];
                RepObjCaption("t" + IntToStr(coluna), total > 0 ? IntToStr(total) : "");
            }
            controle.TerminarLinha();
        };
        // Steps back one row so the line ends with the previous row current, then returns the
        // cursor to the row being handled.
        const auto terminarLinhaAnterior = [&] {
            dados.Prior();
            terminarLinha();
            dados.Next();
        };
        const auto imprimirRodape = [&] {
            RepPrintSection(9);
            RepPrintSection(11);
        };

        dados.First();
        const int total = dados.RecordCount();
        int contador = 0;
        int empresaAnterior = colunas.empresa->AsInteger();
        // 0 stands for no module yet, so the first row prints a module heading without a footer.
        int moduloAnterior = 0;
        while (!dados.Eof()) {
            const int empresa = colunas.empresa->AsInteger();
            const int modulo = colunas.modulo->AsInteger();
            const bool novaEmpresa = empresa != empresaAnterior;
            if (novaEmpresa) terminarLinhaAnterior();
            if (modulo != moduloAnterior) {
                if (moduloAnterior != 0) {
                    // When the company and the module change together, the previous line was
                    // already ended by the company test and is not ended twice.
                    if (!novaEmpresa) terminarLinhaAnterior();
                    imprimirRodape();
                    // The module total restarts after the footer that showed it.
                    totalModulo = 0;
                }
                RepPrintSection(10);
                controle.LimparCelulas();
                totaisMes.fill(0);
            }
            const int coluna = controle.ColunaDoMes(MonthOf(colunas.competencia->AsDateTime()), 1);
            // The amount `Lancar` returns is added to that month's module total.
            totaisMes[coluna - 1] += controle.Lancar(coluna, colunas);
            RepShowProgress(++contador, total);
            empresaAnterior = empresa;
            moduloAnterior = modulo;
            dados.Next();
        }
        // The last line and the last module's footer are closed after the loop.
        terminarLinha();
        imprimirRodape();
    }
};

VLUM_REGISTRAR_CLASSE(TvLumRRControleCustoModuloSint)
