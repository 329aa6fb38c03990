// Monthly follow-up of recorded time (pListar 0, in hours and minutes) or of cost per company.

#include "costs/shared/AcompanhamentoMensal.h"
#include "frame/kpxBaseDllReg.h"
#include "platform/office/Vlumentidadecustoacompmensal.h"

using Vlumentidadecustoacompmensal::TnDadosCustoTempo;

// Supplies the data type for the monthly follow-up, `TnDadosCustoTempo`; the shared base does the
// rest.
class TvLumORCustoAcompMensal : public TnAcompanhamentoMensal {
public:
    using TnAcompanhamentoMensal::TnAcompanhamentoMensal;

protected:
    // Looks up the data object of this handle as a `TnDadosCustoTempo`.
    TnDadosCustoTempoMensal* ProcurarDados(int32_t handle) const override {
        return Handles::ProcurarComo<TnDadosCustoTempo>(handle);
    }
    std::unique_ptr<TnDadosCustoTempoMensal> CriarDados() const override {
        return std::make_unique<TnDadosCustoTempo>();
    }
    std::string TextoValor(double valor) const override {
        // Values are shown as minutes when `Flistar` is `kListarMinutos`, and as money otherwise.
        return Flistar == kListarMinutos ? TextoMinutos(valor) : TextoDinheiro(valor);
    }
};

VLUM_REGISTRAR_CLASSE(TvLumORCustoAcompMensal)
