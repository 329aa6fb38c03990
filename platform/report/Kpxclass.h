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
#include "platform/report/KqdSchema.h"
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

    // The report definition's schema: its report variables.
    TkqdSchema& Schema() { return schema_; }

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
    // (see TkpxSection::GroupKey); a band and its line are kept on one page. A section that
    // holds a memo grows to the memo's lines: when the page has room it starts there and goes
    // on, after the next page header, with the lines left (its before-section event fires with
    // its first part, the after-section event with its last). Exception when the layout has no
    // section n, or a band's key column is not in the main data set.
    void RepPrintSection(int section);
    // The page ends after the block just printed.
    void SetCSLIsPageEnd(bool value);
    // The page-state flag: a page end is pending (the next output starts a page).
    bool PaginaFinalPendente() const { return pageDue_; }
    // Break before the next output.
    void RepEndOfPage(bool value);
    void CSLShowProgress(int done, int total);

    // Layout objects; Exception naming the object when the layout lacks it.
    TkpxLabel& LabelByName(const std::string& name) const;
    TkpxGrafico& GraficoByName(const std::string& name) const;
    TkqdImage& ImageByName(const std::string& name) const;
    TkpxSection& GetSections(int section) const;
    // Sets an object's caption; "[Step_1.Column]" shows that column of the row printed.
    void RepObjCaption(const std::string& name, const std::string& text);
    // Sets an object's caption to text that shows as it stands (text read from the database).
    void RepObjCaptionLiteral(const std::string& name, const std::string& text);

    void MsgConfigurar(const std::vector<std::string>& columns);
    void MsgLimparListaMensagem();
    void MsgMensagem(int kind, const std::string& text);

    // A page setting that a report may adjust while its page header prints; the engine keeps
    // the value, and the text and transcript layouts do not use it.
    int AjustePagina = 0;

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
    void SetPrintSink(TkpxPrintSink* sink);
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
    // Each memo of a section with the lines its text takes.
    using MemoLines = std::vector<std::pair<const TkpxMemo*, std::vector<std::string>>>;
    MemoLines memoLinesOf(const TkpxSection& section) const;
    // The lines a section takes: its height, or more for its memos.
    static int linesOf(const TkpxSection& section, const MemoLines& memos);
    // Prints lines [first, first + count) of the section; the events fire as told.
    struct Part {
        int First = 0;
        int Count = 1;
        bool Before = true;
        bool After = true;
    };
    void emit(TkpxSection& section, const Part& part, const MemoLines& memos);
    void emitGrowing(TkpxSection& section, int lines, const MemoLines& memos);
    void emitWhole(TkpxSection& section);
    TkpxPrintSink& sink() { return sink_ ? *sink_ : recorder_; }
    TkpxSectionPrinted snapshot(const TkpxSection& section, bool detail, const Part& part, const MemoLines& memos) const;
    // Gives the main data set's row to a section that carries detail: read on the first section
    // after the row may have changed (its stamp differs from the one last given), marked as the
    // row before on the others.
    void addRow(TkpxSectionPrinted& printed);
    std::string textOf(const TkpxLabel& label) const;
    std::string columnText(const TkpxLabel& label, const TField& field) const;

    TkpxLayout layout_;
    TkqdSchema schema_;
    TkpxDMPower dmPower_;
    int pageLength_;
    TnClientDataSet* dataSet_ = nullptr;
    std::optional<TnRowStamp> rowGiven_;  // the stamp of the row last given to the sink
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
