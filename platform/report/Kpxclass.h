#pragma once

// The report being printed: its layout, main data set and parameters, the message list,
// progress, pagination and the section events. Every printed section goes, with what it
// showed, to the print sink: the host's writer, or the report's own recorder, which keeps them
// for the tests to compare.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/memtable/TnClientDataSet.h"
#include "platform/report/KpxLayout.h"
#include "platform/report/KpxPrintSink.h"
#include "platform/report/KpxRecord.h"
#include "platform/report/Kqdclass.h"
#include "platform/util/Api.h"
#include "platform/util/Handles.h"

using TkpxSectionEvent = std::function<void(TObject* sender, int section)>;

// The report's parameter data module: what the host tells the report about the run beside its
// parameters. It holds the name of the report definition being run, which the host sets when
// it builds the report; one plug-in serving several definitions picks its layout by it.
class VLUM_API TkpxDMPower : public TObject {
public:
    TkpxDMPower();
    ~TkpxDMPower() override;
    const std::string& NomeRelatorio() const { return nomeRelatorio_; }
    void SetNomeRelatorio(const std::string& name) { nomeRelatorio_ = name; }

private:
    std::string nomeRelatorio_;
};

class VLUM_API TkpxReport : public TkqdPowerQuery {
public:
    explicit TkpxReport(int pageLength = 60);
    ~TkpxReport() override;

    // The value that names this report across the plug-in boundary (see Handles).
    int32_t Handle() const { return handle_.Valor(); }

    TkpxLayout& Layout() { return layout_; }
    const TkpxLayout& Layout() const { return layout_; }
    int PageLength() const { return pageLength_; }

    // The name of the report definition the report was built from, kept by the parameter data
    // module.
    const std::string& Name() const { return dmPower_.NomeRelatorio(); }
    void SetName(const std::string& name) { dmPower_.SetNomeRelatorio(name); }
    TkpxDMPower& DMPower() { return dmPower_; }

    // The main data set, null when the definition has no main query; the report object does
    // not own it.
    TnClientDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TnClientDataSet* dataSet);

    // Prints section n now, starting a page first when one is due (the page header, section 1,
    // is printed then, firing the section events), after the group bands of n that are due
    // (see TkpxSection::GroupKey); a band and its line are kept on one page. Exception when the
    // layout has no section n, or a band's key column is not in the main data set.
    void RepPrintSection(int section);
    // The page ends after the block just printed.
    void SetCSLIsPageEnd(bool value);
    // Break before the next output.
    void RepEndOfPage(bool value);
    void CSLShowProgress(int done, int total);

    // Layout objects; Exception naming the object when the layout lacks it.
    TkpxLabel& LabelByName(const std::string& name) const;
    TkpxChart& GraficoByName(const std::string& name) const;
    TkqdImage& ImageByName(const std::string& name) const;
    TkpxSection& GetSections(int section) const;
    void RepObjCaption(const std::string& name, const std::string& text);

    void MsgConfigurar(const std::vector<std::string>& columns);
    void MsgLimparListaMensagem();
    void MsgMensagem(int kind, const std::string& text);

    // Redraws the preview as layout objects change; a report that moves many objects at once
    // switches it off meanwhile. The text and transcript renderings lay out after the run.
    bool Redesenhar = true;

    TkpxSectionEvent OnBeforeSection;
    TkpxSectionEvent OnAfterSection;
    // Told of progress as it happens (the host's progress bar), at most once per thousandth of
    // the total and at its end, however many steps the report takes.
    std::function<void(int done, int total)> ProgressObserver;

    // Where printed sections and progress steps go; the sink is borrowed and must outlive the
    // run. Null (the default) sends them to the report's own recorder.
    void SetPrintSink(TkpxPrintSink* sink) { sink_ = sink; }
    // What the recorder kept: empty when another sink took the run.
    const std::vector<TkpxEvent>& Events() const { return recorder_.Events(); }
    const TkpxProgress& Progress() const { return progress_; }
    int SectionsPrinted() const { return sectionsPrinted_; }
    const std::vector<TkpxMessage>& Messages() const { return messages_; }
    const std::vector<std::string>& MessageColumns() const { return messageColumns_; }
    int PageCount() const { return page_; }

private:
    TkpxObject& object(const std::string& name) const;
    void startPage();
    // What a group band showed last: the key's value (none for null) and the page.
    struct GroupShown {
        TField* key = nullptr;
        std::optional<std::string> value;
        int page = 0;
    };
    std::vector<TkpxSection*> groupBandsOf(int detail) const;
    bool groupDue(const TkpxSection& band);
    std::optional<std::string> groupValue(const TkpxSection& band);
    void emit(TkpxSection& section);
    TkpxPrintSink& sink() { return sink_ ? *sink_ : recorder_; }
    TkpxSectionPrinted snapshot(const TkpxSection& section, bool detail) const;
    std::string textOf(const TkpxLabel& label) const;
    std::string columnText(const TkpxLabel& label, const TField& field) const;

    TkpxLayout layout_;
    TkpxDMPower dmPower_;
    int pageLength_;
    TnClientDataSet* dataSet_ = nullptr;
    std::map<int, GroupShown> groupsShown_;  // by band number
    TkpxRecorder recorder_;
    TkpxPrintSink* sink_ = nullptr;
    TkpxProgress progress_;
    int progressNotified_ = -1;  // thousandths of the total last told to the observer
    int sectionsPrinted_ = 0;
    std::vector<TkpxMessage> messages_;
    std::vector<std::string> messageColumns_;
    int page_ = 0;
    int linesUsed_ = 0;
    bool pageDue_ = true;
    bool startingPage_ = false;
    TnHandleRegistrado handle_;
};
