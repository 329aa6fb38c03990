/*
 * Defaults every report class inherits: each virtual hook does nothing or returns an empty value,
 * so a report overrides only the steps it needs, and the Rep helpers forward to the borrowed
 * TkpxReport and its parameters.
 */
#include "platform/report/Kpxbasedll.h"

TkpxBaseDll::TkpxBaseDll(TkpxReport* report) : report_(report) {}
TkpxBaseDll::~TkpxBaseDll() = default;

TnClientDataSet* TkpxBaseDll::DataSet() const {
    TnClientDataSet* dataSet = report_->DataSet();
    // A definition without a main query leaves the report's data set null; failing here, naming
    // class and definition, stops a report that reads rows from going on with null.
    if (!dataSet)
        throw Exception("O relatório " + ClassName() + " lê o conjunto de dados principal, que a definição '" +
                        report_->Name() + "' não tem.");
    return dataSet;
}

std::string TkpxBaseDll::Versao() { return ""; }
std::vector<int> TkpxBaseDll::CriarListaSectionsParaZebrar() { return {}; }
void TkpxBaseDll::CriarListaSectionsTrocaCor() {}
void TkpxBaseDll::RepInterno() {}
void TkpxBaseDll::ImprimirInterno() {}
void TkpxBaseDll::DoParamChange(TObject*, TkqdParamItem*) {}
void TkpxBaseDll::DoParamEnter(TObject*, TkqdParamItem*) {}
void TkpxBaseDll::DoParamExit(TObject*, TkqdParamItem*) {}
void TkpxBaseDll::DoZebradoBeforeSection(TObject*, int) {}
void TkpxBaseDll::DepoisConfigurar(TObject*) {}
void TkpxBaseDll::AntesConfigurar() {}

void TkpxBaseDll::RepObjCaption(const std::string& objectName, const std::string& text) {
    report_->RepObjCaption(objectName, text);
}

void TkpxBaseDll::RepObjCaptionLiteral(const std::string& objectName, const std::string& text) {
    report_->RepObjCaptionLiteral(objectName, text);
}

std::string TkpxBaseDll::RepParam(const std::string& name) const { return report_->GetParams()->GetValues(name); }

void TkpxBaseDll::RepParam(const std::string& name, const std::string& text) {
    report_->GetParams()->SetValues(name, text);
}

void TkpxBaseDll::RepPrintSection(int section) { report_->RepPrintSection(section); }
void TkpxBaseDll::RepEndOfPage(bool value) { report_->RepEndOfPage(value); }
// Every step reaches the print sink; the observer is throttled by the report, not here.
void TkpxBaseDll::RepShowProgress(int done, int total) { report_->CSLShowProgress(done, total); }

TkpxBaseDllClass::~TkpxBaseDllClass() = default;
