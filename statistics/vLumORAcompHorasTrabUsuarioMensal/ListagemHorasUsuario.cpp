/*
 * Prints the monthly-hours listings by walking the time table once and firing callbacks where
 * groups and lines start and end. For each row, Percorrer apportions the row's seconds through the
 * rateio object into the line being built and adds the raw seconds to the group's own time. The
 * analytic and synthetic listings differ only in the callbacks they pass to it. At each group's
 * end the office-only months are shared out in proportion to that own time, and the own time is
 * then cleared, so the order of steps inside each end callback matters. ListarTempoSomenteGlobal
 * supplies those office-only months, already in the listing's user order.
 */
#include "ListagemHorasUsuario.h"

#include "CodigoFormatado.h"
#include "platform/util/Nutil.h"

// Works on a clone, so the caller's cursor, index and filter stay as they were. Either index keeps
// all entries of one user next to each other, and RatearHorasSomenteGlobais relies on that to
// print one line per user.
std::vector<TnTempoSomenteGlobal> ListarTempoSomenteGlobal(const TnClientDataSet& tempoGlobal, int ordenar) {
    std::unique_ptr<TnClientDataSet> cursor = tempoGlobal.Clone();
    cursor->SetIndexFieldNames(ordenar == 1 ? "NOMEUSUARIOCOMPL;CODIGOUSUARIO;ANO;MES" : "CODIGOUSUARIO;ANO;MES");
    // Only rows still flagged '1' remain: months in which no company time of that user was copied
    // into the time table.
    cursor->SetFilter("SoGlobal = '1'");
    cursor->SetFiltered(true);
    const TField& codigo = *cursor->FieldByName("CODIGOUSUARIO");
    const TField& nome = *cursor->FieldByName("NOMEUSUARIOCOMPL");
    const TField& ano = *cursor->FieldByName("ANO");
    const TField& mes = *cursor->FieldByName("MES");
    const TField& tempo = *cursor->FieldByName("TEMPOUSO");
    std::vector<TnTempoSomenteGlobal> globais;
    for (cursor->First(); !cursor->Eof(); cursor->Next())
        globais.push_back({codigo.AsInteger(), nome.AsString(), ano.AsInteger(), mes.AsInteger(), tempo.AsFloat()});
    return globais;
}

// The three month arrays start as fresh lines of the column layout. The field pointers are looked
// up once here, so LerLinha reads each row without looking fields up by name.
TnListagemHorasUsuario::TnListagemHorasUsuario(TkpxBaseDll& relatorio, TnColunasMeses& colunas,
                                               TnClientDataSet& tempoUso, TnRateioHorasUsuario& rateio,
                                               TnTemposMeses horasTotaisEmpresas,
                                               std::vector<TnTempoSomenteGlobal> somenteGlobais)
    : relatorio_(relatorio),
      colunas_(colunas),
      tempoUso_(tempoUso),
      rateio_(rateio),
      horasTotaisEmpresas_(std::move(horasTotaisEmpresas)),
      somenteGlobais_(std::move(somenteGlobais)),
      temposUsoMeses_(colunas.NovaLinha()),
      arraySomas_(colunas.NovaLinha()),
      temposProprios_(colunas.NovaLinha()),
      chave1_(tempoUso.FieldByName("CHAVE1")),
      chave2_(tempoUso.FieldByName("CHAVE2")),
      codigoEmpresa_(tempoUso.FieldByName("CODIGOEMPRESA")),
      codigoUsuario_(tempoUso.FieldByName("CODIGOUSUARIO")),
      nomeEmpresa_(tempoUso.FieldByName("NOMEEMPRESA")),
      nomeUsuario_(tempoUso.FieldByName("NOMEUSUARIOCOMPL")),
      ano_(tempoUso.FieldByName("ANO")),
      mes_(tempoUso.FieldByName("MES")),
      tempoUsoMes_(tempoUso.FieldByName("TEMPOUSOMES")) {}

void TnListagemHorasUsuario::ListarAnalitico(TnQuebraHoras quebra) {
    std::string nomeGrupo;
    // The group header goes out as section 8 with the group code in R17. The group name is kept
    // for the legend of the group's total.
    Percorrer({[&](const Linha& linha) {
                   const Identificacao& grupo = linha.Grupo(quebra);
                   nomeGrupo = grupo.Nome;
                   relatorio_.RepParam("R17", CodigoFormatado(grupo.Codigo));
                   relatorio_.RepParam("R01", grupo.Nome);
                   relatorio_.RepPrintSection(8);
               },
               [&](const Linha& linha) {
                   const Identificacao& detalhe = linha.Detalhe(quebra);
                   relatorio_.RepParam("R16", CodigoFormatado(detalhe.Codigo));
                   relatorio_.RepParam("R01", detalhe.Nome);
               },
               [&] { ImprimirLinha(true); },
               [&](bool) {
                   RatearHorasSomenteGlobais();
                   ImprimirTotal("   ***Total " + nomeGrupo);
                   ZerarArray(arraySomas_);
                   relatorio_.RepPrintSection(10);
               }});
}

void TnListagemHorasUsuario::ListarSintetico(TnQuebraHoras quebra) {
    Percorrer({[&](const Linha& linha) {
                   const Identificacao& grupo = linha.Grupo(quebra);
                   relatorio_.RepParam("R16", CodigoFormatado(grupo.Codigo));
                   relatorio_.RepParam("R01", grupo.Nome);
               },
               nullptr, nullptr,
               [&](bool ultimoGrupo) {
                   SomarHorasSomenteGlobais();
                   ImprimirLinha(false);
                   if (ultimoGrupo) ImprimirTotal("Total: ");
               }});
}

// A line ends before a row with another CHAVE1 or CHAVE2, a group before a row with another
// CHAVE1; both end at the last row.
void TnListagemHorasUsuario::Percorrer(const Eventos& eventos) {
    const int totalRegistro = tempoUso_.RecordCount();
    int registro = 0;
    std::string chave1Anterior;
    std::string chave2Anterior;
    tempoUso_.First();
    while (!tempoUso_.Eof()) {
        // The row is copied before Next moves the cursor, so the end tests below compare the
        // following row with this one.
        const Linha linha = LerLinha();
        const bool novoGrupo = linha.Chave1 != chave1Anterior;
        if (novoGrupo && eventos.NovoGrupo) eventos.NovoGrupo(linha);
        // A new group opens a new line even when CHAVE2 repeats.
        if ((novoGrupo || linha.Chave2 != chave2Anterior) && eventos.NovaLinha) eventos.NovaLinha(linha);
        chave1Anterior = linha.Chave1;
        chave2Anterior = linha.Chave2;

        // Rows reach the rateio object in table order. The apportioned result goes into the line
        // being built, while the raw seconds go to temposProprios_ as the group's own time for
        // ParcelaSomenteGlobal.
        const int indiceMes = colunas_.IndiceMes(linha.Ano, linha.Mes);
        colunas_.AdicionarTempo(temposUsoMeses_, indiceMes,
                                rateio_.CalcularTempoRateado(linha.TempoUsoMes, linha.Empresa.Codigo,
                                                             linha.Usuario.Codigo, linha.Ano, linha.Mes));
        temposProprios_[static_cast<size_t>(indiceMes)] += static_cast<double>(linha.TempoUsoMes);
        relatorio_.RepShowProgress(++registro, totalRegistro);

        tempoUso_.Next();
        // After Next the fields show the following row. At Eof, short-circuiting keeps the field
        // reads from running. The line end fires before the group end, so the last line is already
        // in the total when the group closes.
        const bool fimGrupo = tempoUso_.Eof() || chave1_->AsString() != linha.Chave1;
        if ((fimGrupo || chave2_->AsString() != linha.Chave2) && eventos.FimLinha) eventos.FimLinha();
        if (fimGrupo && eventos.FimGrupo) eventos.FimGrupo(tempoUso_.Eof());
    }
}

TnListagemHorasUsuario::Linha TnListagemHorasUsuario::LerLinha() const {
    return {chave1_->AsString(),
            chave2_->AsString(),
            {codigoEmpresa_->AsInteger(), nomeEmpresa_->AsString()},
            {codigoUsuario_->AsInteger(), nomeUsuario_->AsString()},
            ano_->AsInteger(),
            mes_->AsInteger(),
            tempoUsoMes_->AsLargeInt()};
}

// Prints the line being built, adds it to the group's total and clears it.
void TnListagemHorasUsuario::ImprimirLinha(bool comSegundos) {
    colunas_.ImprimirLinhaMeses(temposUsoMeses_, comSegundos);
    SomarTemposMeses(arraySomas_, temposUsoMeses_);
    ZerarArray(temposUsoMeses_);
}

// R16 is cleared so a total line carries no code; the demo test uses this to tell detail lines
// from totals.
void TnListagemHorasUsuario::ImprimirTotal(const std::string& legenda) {
    relatorio_.RepParam("R16", "");
    relatorio_.RepParam("R01", legenda);
    colunas_.ImprimirLinhaMeses(arraySomas_, false);
}

// At a company's end: the office-only months of every user, weighted by the company's share
// of all companies' time in the month, one line per user under "Horas Somente Globais".
void TnListagemHorasUsuario::RatearHorasSomenteGlobais() {
    // Entries of one user are adjacent, so a line is printed when the next entry belongs to
    // another user or the list ends. The "****" header goes out once, before the first entry, and
    // not at all for an empty list.
    for (size_t i = 0; i < somenteGlobais_.size(); ++i) {
        const TnTempoSomenteGlobal& global = somenteGlobais_[i];
        if (i == 0) {
            relatorio_.RepParam("R17", "****");
            relatorio_.RepParam("R01", "Horas Somente Globais");
            relatorio_.RepPrintSection(8);
        }
        relatorio_.RepParam("R16", CodigoFormatado(global.CodigoUsuario));
        relatorio_.RepParam("R01", global.NomeUsuario);
        const int indiceMes = colunas_.IndiceMes(global.Ano, global.Mes);
        colunas_.AdicionarTempo(temposUsoMeses_, indiceMes, ParcelaSomenteGlobal(global, indiceMes));
        if (i + 1 == somenteGlobais_.size() || somenteGlobais_[i + 1].CodigoUsuario != global.CodigoUsuario)
            ImprimirLinha(true);
    }
    // Cleared even when the list is empty, so the next group's own seconds start from zero.
    ZerarArray(temposProprios_);
}

// The same shares added into the company's own line, without lines of their own.
void TnListagemHorasUsuario::SomarHorasSomenteGlobais() {
    for (const TnTempoSomenteGlobal& global : somenteGlobais_) {
        const int indiceMes = colunas_.IndiceMes(global.Ano, global.Mes);
        colunas_.AdicionarTempo(temposUsoMeses_, indiceMes, ParcelaSomenteGlobal(global, indiceMes));
    }
    ZerarArray(temposProprios_);
}

// Example: a company with 3 600 own seconds in a month, out of 7 200 for all companies, takes half
// of a user's 1 000 office-only seconds, that is 500.
double TnListagemHorasUsuario::ParcelaSomenteGlobal(const TnTempoSomenteGlobal& global, int indiceMes) const {
    const size_t m = static_cast<size_t>(indiceMes);
    return global.Tempo * Nutil::Dividir(temposProprios_[m], horasTotaisEmpresas_[m]);
}
