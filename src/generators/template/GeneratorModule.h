#pragma once

// What makes a Generator class a module: its one instance, made on first use and kept for the
// whole run (the module's arrays keep their contents from one call to the next), and its entry,
// the procedure the type-to-generator table calls: the template's DoProblem on that instance.
// Each module's header names both, so that the table and the tests reach them by module:
//     inline constexpr auto Module = generators::ModuleInstance<Generator>;
//     inline constexpr auto DoProblem = generators::ModuleDoProblem<Generator>;

namespace generators {

template <class Generator>
Generator& ModuleInstance()
{
    static Generator generator;
    return generator;
}

template <class Generator>
void ModuleDoProblem()
{
    ModuleInstance<Generator>().DoProblem();
}

} // namespace generators
