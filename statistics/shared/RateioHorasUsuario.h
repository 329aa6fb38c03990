#pragma once

// The office's own time of each user (time recorded under company 0) spread month by month
// over the client companies, with the fractions of a second carried per user so that the
// user's apportioned seconds add up to whole seconds.
//
// The data sets it works on:
// - office time, one row per user, year and month: CODIGOUSUARIO, ANO, MES, TEMPOUSO and Saldo,
//   the user's carried fraction, kept on the row of the user's earliest month;
// - client time, one row per user, year and month of time on client companies: CODIGOUSUARIO,
//   ANO, MES, TEMPOUSO;
// - the companies that share the office time equally (rules 2 and 3), the code first.
// Both time data sets are looked up on the index "CODIGOUSUARIO;ANO;MES".

#include <cstdint>
#include <string>

#include "platform/data/Nutildb.h"
#include "statistics/shared/TipoRateioTempoUso.h"

// The companies that share the office time equally, and how many they are; none under rule 1.
// The list comes from "Select E.CodigoEmpresa from Empresa E " + (rule 3:
// " JOIN CFGEMPRESAORG C ON C.CODIGOEMPRESA = E.CODIGOEMPRESA ") + " order by 1", indexed by
// the code; it is never narrowed by a company selection.
struct TnEmpresasRateio {
    Nutildb::TnSQLDataSet Empresas;
    int Numero = 0;
};
TnEmpresasRateio CarregarEmpresasRateio(TnTipoRateioTempoUso forma);

inline constexpr const char* kIndiceTempoPorUsuario = "CODIGOUSUARIO;ANO;MES";

// Indexes a time data set by user, year and month unless it already is.
void IndexarTempoPorUsuario(TnClientDataSet& tempo);
// Stands on the row (usuario, ano, mes) of a time data set indexed by user first; false when
// there is none.
bool LocalizarTempoUsuario(TnClientDataSet& tempo, int usuario, int ano, int mes);

class TnRateioHorasUsuario {
public:
    TnRateioHorasUsuario(TnTipoRateioTempoUso forma, TnClientDataSet& tempoGlobal, TnClientDataSet& tempoNaoGlobal,
                         TnEmpresasRateio& empresas);

    // The seconds of one company, user and month with the user's share of office time added,
    // passed through the user's carry. Called once per row, in the order the rows print.
    double CalcularTempoRateado(int64_t tempo, int empresa, int usuario, int ano, int mes);

    // Office seconds of the user in the month per second of the user's client time then.
    double ProporcaoHorasGlobais(int usuario, int ano, int mes);
    // The company's equal share of the user's office time in the month; 0 for a company
    // outside the list.
    double HorasGlobaisPorEmpresa(int empresa, int usuario, int ano, int mes);
    // Adds the user's carry to the seconds (rounded to 4 decimals, halves away from zero),
    // keeps the fraction as the new carry and gives the whole seconds; seconds of a user
    // without office time pass unchanged.
    double AplicarSaldoUsuario(int usuario, double segundos);

private:
    TnTipoRateioTempoUso forma_;
    TnClientDataSet& tempoGlobal_;
    TnClientDataSet& tempoNaoGlobal_;
    TnEmpresasRateio& empresas_;
    TField* globalTempo_;
    TField* globalSaldo_;
    TField* naoGlobalTempo_;
};
