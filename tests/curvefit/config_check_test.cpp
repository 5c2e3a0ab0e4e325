// Changes the configurations as a reader might, and hears what the compiler says.
#include "tests/support/child_process.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>

namespace {

TEST(fit_configuration, that_would_break_a_run_does_not_compile) {
    const struct {
        // The complaint is only a part of the expected message, so what follows it in the
        // compiler's output isn't compared.
        std::string_view text, changed, complaint;
    } mistakes[] = {
        {"population_size = 500", "population_size = 2000",
         "population_size must be 2 to fit_max_population_size"},
        {"population_size = 500", "population_size = 499", "population_size must be even"},
        {"population_size = 500", "population_size = 100", "history_length must be at least"},
        {"history_length = 160", "history_length = 801", "history_length must be 0 to"},
        {"elite_count = 4", "elite_count = 501", "elite_count must be"},
        {"gene_bytes = 30", "gene_bytes = 33", "gene_bytes must be"},
        {"formula_terms = 4", "formula_terms = 5", "formula_terms must be"},
        {"operator_codes = 7", "operator_codes = 14", "operator_codes must be"},
        {"kind::operator_formula", "kind::operator_list", "each wording in operators must"},
        {"eval_points = 9", "eval_points = 42", "eval_points must be"},
        {"eval_points = 9", "eval_points = 10", "built_in_targets must have at least"},
        {"point_lines = 300", "point_lines = 301", "point_lines must be"},
        {"grid_step = 10", "grid_step = 0", "grid_step must be"},
    };
    const scratch_folder folder;
    for (const auto& [text, changed, complaint] : mistakes) {
        // The source is read afresh for each mistake, so that changes don't pile up and each
        // complaint has a single cause.
        std::string source = read_file(LERNWERK_SOURCE_DIR "/curvefit/configurations.cpp");
        // Only the first occurrence is changed. If a configuration is reworded and the text is no
        // longer found, replace() throws std::out_of_range, so a row that has gone stale can't
        // pass unnoticed.
        write_file("changed.cpp", source.replace(source.find(text), text.size(), changed));
        // The copy lies outside the source tree, so its includes are found only through -I.
        // Checking the syntax is enough to evaluate static assertions, and leaves no object file
        // behind.
        child_process compiler(
            {LERNWERK_COMPILER, "-std=c++20", "-fsyntax-only", "-I", LERNWERK_SOURCE_DIR, "changed.cpp"});
        EXPECT_EQ(compiler.exit_code(), 1) << changed;
        // A missing header would fail the compilation too; only the message shows that the
        // intended rule was broken.
        EXPECT_THAT(compiler.errors(), testing::HasSubstr(std::string(complaint)));
    }
}

} // namespace
