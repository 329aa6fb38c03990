// Monthly follow-up of the cost table's cost per company, always in money.

#include "costs/shared/AcompanhamentoMensal.h"
#include "frame/kpxBaseDllReg.h"
#include "platform/office/Vlumentidadetabelacustosacompmensal.h"

using Vlumentidadetabelacustosacompmensal::TnDadosCustoTempo;

class TvLumORTabelaCustosAcompMensal : public TnAcompanhamentoMensal {
public:
    using TnAcompanhamentoMensal::TnAcompanhamentoMensal;

protected:
    // A handle is looked up as TnDadosCustoTempo, the same type CriarDados creates. This way the
    // base class finds the data it created itself.
    TnDadosCustoTempoMensal* ProcurarDados(int32_t handle) const override {
        return Handles::ProcurarComo<TnDadosCustoTempo>(handle);
    }
    std::unique_ptr<TnDadosCustoTempoMensal> CriarDados() const override {
        return std::make_unique<TnDadosCustoTempo>();
    }
    // Every value is shown through TextoDinheiro. The follow-up therefore prints money whatever
    // the base class would otherwise format.
    std::string TextoValor(double valor) const override { return TextoDinheiro(valor); }
};

VLUM_REGISTRAR_CLASSE(TvLumORTabelaCustosAcompMensal)
