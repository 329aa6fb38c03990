/*
 * Spreads users' global time onto their per-company time and carries fractions of a second between
 * calls. CarregarEmpresasRateio loads the companies that share global time, or none when each
 * company takes its own proportion. TnRateioHorasUsuario then adds a share of the user's global
 * time for each company, user and month, according to the chosen form. It rounds the result to
 * whole seconds and keeps the remainder in the Saldo field of the global set. Both time sets are
 * re-indexed by user, year and month when needed.
 */
#include "statistics/shared/RateioHorasUsuario.h"

#include <cmath>

#include "platform/util/Nutil.h"

TnEmpresasRateio CarregarEmpresasRateio(TnTipoRateioTempoUso forma) {
    TnEmpresasRateio rateio;
    // ttrHorasCadaEmpresa needs no company list, so Empresas stays unset and Numero keeps its
    // default.
    if (forma == TnTipoRateioTempoUso::ttrHorasCadaEmpresa) return rateio;
    // With profit-margin sharing, only companies that have a CFGEMPRESAORG row share.
    const std::string margem = forma == TnTipoRateioTempoUso::ttrTotalEmpresasMargemLucro
                                   ? " JOIN CFGEMPRESAORG C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA "
                                   : "";
    rateio.Empresas = Nutildb::ExecutarSQL("Select E.CodigoEmpresa from Empresa E " + margem + " order by 1");
    rateio.Empresas->SetIndexFieldNames(rateio.Empresas->Fields(0)->FieldName());
    rateio.Empresas->Last();
    rateio.Numero = rateio.Empresas->RecordCount();
    return rateio;
}

void IndexarTempoPorUsuario(TnClientDataSet& tempo) {
    // Skips re-indexing when the index is already the one needed.
    if (tempo.IndexFieldNames() != kIndiceTempoPorUsuario) tempo.SetIndexFieldNames(kIndiceTempoPorUsuario);
}

bool LocalizarTempoUsuario(TnClientDataSet& tempo, int usuario, int ano, int mes) {
    IndexarTempoPorUsuario(tempo);
    return tempo.FindKey({usuario, ano, mes});
}

TnRateioHorasUsuario::TnRateioHorasUsuario(TnTipoRateioTempoUso forma, TnClientDataSet& tempoGlobal,
                                           TnClientDataSet& tempoNaoGlobal, TnEmpresasRateio& empresas)
    : forma_(forma),
      tempoGlobal_(tempoGlobal),
      tempoNaoGlobal_(tempoNaoGlobal),
      empresas_(empresas),
      globalTempo_(tempoGlobal.FieldByName("TEMPOUSO")),
      globalSaldo_(tempoGlobal.FieldByName("Saldo")),
      naoGlobalTempo_(tempoNaoGlobal.FieldByName("TEMPOUSO")) {}

double TnRateioHorasUsuario::CalcularTempoRateado(int64_t tempo, int empresa, int usuario, int ano, int mes) {
    double segundos = static_cast<double>(tempo);
    // A negative time counts as zero and gets no global share, but it still passes through the
    // carry.
    if (segundos < 0)
        segundos = 0;
    else if (forma_ == TnTipoRateioTempoUso::ttrHorasCadaEmpresa)
        segundos += ProporcaoHorasGlobais(usuario, ano, mes) * segundos;
    else
        segundos += HorasGlobaisPorEmpresa(empresa, usuario, ano, mes);
    return AplicarSaldoUsuario(usuario, segundos);
}

double TnRateioHorasUsuario::ProporcaoHorasGlobais(int usuario, int ano, int mes) {
    if (!LocalizarTempoUsuario(tempoGlobal_, usuario, ano, mes) ||
        !LocalizarTempoUsuario(tempoNaoGlobal_, usuario, ano, mes))
        return 0;
    return Nutil::Dividir(globalTempo_->AsFloat(), naoGlobalTempo_->AsFloat());
}

double TnRateioHorasUsuario::HorasGlobaisPorEmpresa(int empresa, int usuario, int ano, int mes) {
    // A company outside the sharing list, a missing list, or a user and month without global time
    // all add nothing.
    if (!empresas_.Empresas || !empresas_.Empresas->FindKey({empresa}) ||
        !LocalizarTempoUsuario(tempoGlobal_, usuario, ano, mes))
        return 0;
    return Nutil::Dividir(globalTempo_->AsFloat(), empresas_.Numero);
}

double TnRateioHorasUsuario::AplicarSaldoUsuario(int usuario, double segundos) {
    // The user's first row, of the earliest month, holds the one carry of the whole run.
    IndexarTempoPorUsuario(tempoGlobal_);
    // FindKey with the user alone matches on the first field of the three-field index. A user
    // without global rows is returned unrounded.
    if (!tempoGlobal_.FindKey({usuario})) return segundos;
    // Example: 100.7 s with a carry of 0.6 gives 101.3, returned as 101 with 0.3 carried to the
    // next call for this user. Rounding to four places and dropping smaller fractions keeps
    // floating-point noise out of the carry.
    const double total = SimpleRoundTo(segundos + globalSaldo_->AsFloat(), -4);
    const double inteiro = std::trunc(total);
    double fracao = total - inteiro;
    if (std::fabs(fracao) < 0.0001) fracao = 0;
    tempoGlobal_.Edit();
    globalSaldo_->SetAsFloat(fracao);
    tempoGlobal_.Post();
    return inteiro;
}
