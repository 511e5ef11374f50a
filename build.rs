//! Compiles the C++ under `src/` into a static library, for the machine that runs the compiler.

use std::env;
use std::fs;
use std::io;
use std::path::{Path, PathBuf};
use std::process::{self, Command};
use std::sync::Mutex;
use std::thread;

/// Cargo builds macros unoptimised in every profile, so the level is fixed here.
const FLAGS: &str = "-std=c++17 -O1 -fPIC -fvisibility=hidden -w -I. -Isrc";

const ADVICE: &str = "ambimode is written in C++17. Install g++ or clang++ (on Debian: \
    `apt install g++`), or set HOST_CXX or CXX to a C++ compiler for this machine.";

fn main() {
    if let Err(message) = build() {
        eprintln!("error: {message}");
        process::exit(1);
    }
}

fn build() -> Result<(), String> {
    println!("cargo:rerun-if-changed=src");
    let host = env::var("HOST").expect("Cargo sets HOST");
    let out_dir = PathBuf::from(env::var_os("OUT_DIR").expect("Cargo sets OUT_DIR"));

    let tools = Tools::for_host(&host);
    let mut units = Vec::new();
    write_units(Path::new("src"), &out_dir, &mut units)
        .map_err(|error| format!("cannot gather the C++ sources: {error}"))?;
    compile_all(&tools, &units)?;

    let library = out_dir.join("libambimode_cpp.a");
    // An archive that is left over would keep the objects of sources that are gone.
    let _ = fs::remove_file(&library);
    let objects = units.iter().map(|unit| unit.with_extension("o"));
    let mut archive = command(&tools.archiver);
    run(archive.arg("crs").arg(library).args(objects)).map_err(|error| {
        let archiver = &tools.archiver;
        format!("the archiver `{archiver}` {error}\nInstall binutils, or set HOST_AR or AR.")
    })?;

    println!("cargo:rustc-link-search=native={}", out_dir.display());
    println!("cargo:rustc-link-lib=static=ambimode_cpp");
    println!("cargo:rustc-link-lib={}", tools.standard_library);
    Ok(())
}

struct Tools {
    compiler: String,
    flags: String,
    archiver: String,
    standard_library: String,
}

impl Tools {
    fn for_host(host: &str) -> Tools {
        // Someone who cross-compiles may have set plain `CXX` and its kin for the target.
        let plain_applies = variable("CXX").is_none_or(|compiler| builds_for(&compiler, host));
        let host_setting = |name: &str| {
            variable(&format!("{name}_{host}"))
                .or_else(|| variable(&format!("{name}_{}", host.replace('-', "_"))))
                .or_else(|| variable(&format!("HOST_{name}")))
        };
        let setting =
            |name: &str| host_setting(name).or_else(|| variable(name).filter(|_| plain_applies));
        let uses_libcxx = ["apple", "freebsd", "openbsd"]
            .iter()
            .any(|system| host.contains(system));
        let standard_library = setting("CXXSTDLIB")
            .unwrap_or_else(|| if uses_libcxx { "c++" } else { "stdc++" }.into());
        // Plain `CXXFLAGS` is for the user's own C++, and can make code that rustc cannot load. Only
        // the flag that selects the headers of the library being linked is taken from it.
        let libcxx_flag = || {
            let flag = "-stdlib=libc++";
            let wanted = standard_library == "c++" && setting("CXXFLAGS")?.contains(flag);
            wanted.then(|| flag.to_string())
        };
        Tools {
            compiler: setting("CXX").unwrap_or_else(installed_compiler),
            flags: host_setting("CXXFLAGS")
                .or_else(libcxx_flag)
                .unwrap_or_default(),
            archiver: setting("AR").unwrap_or_else(|| "ar".into()),
            standard_library,
        }
    }
}

fn variable(name: &str) -> Option<String> {
    println!("cargo:rerun-if-env-changed={name}");
    env::var(name).ok().filter(|value| !value.trim().is_empty())
}

fn installed_compiler() -> String {
    let candidates = ["c++", "g++", "clang++"];
    let found = candidates.iter().find(|name| machine_of(name).is_some());
    found.unwrap_or(&candidates[0]).to_string()
}

fn machine_of(compiler: &str) -> Option<String> {
    run(command(compiler).arg("-dumpmachine")).ok()
}

/// A compiler that cannot say gets the benefit of the doubt: if it is broken, the error names it.
fn builds_for(compiler: &str, host: &str) -> bool {
    fn platform(triple: &str) -> (&str, Option<usize>) {
        let architecture = match triple.split('-').next().unwrap_or_default() {
            "arm64" => "aarch64",
            "amd64" => "x86_64",
            other => other,
        };
        let systems = ["android", "linux", "apple", "bsd"];
        let system = systems.iter().position(|name| triple.contains(name));
        (architecture, system)
    }
    machine_of(compiler)
        .filter(|machine| machine.contains('-'))
        .is_none_or(|machine| platform(&machine) == platform(host))
}

/// Writes one translation unit for each folder, which includes all of its sources. Most of the time
/// for a small file goes into the standard headers, and this way they are read once for several.
fn write_units(folder: &Path, out_dir: &Path, units: &mut Vec<PathBuf>) -> io::Result<()> {
    let entries = fs::read_dir(folder)?.map(|entry| entry.map(|entry| entry.path()));
    let mut paths = entries.collect::<io::Result<Vec<_>>>()?;
    paths.sort();
    let mut includes = String::new();
    for path in paths {
        if path.is_dir() {
            write_units(&path, out_dir, units)?;
        } else if path.extension().is_some_and(|extension| extension == "cpp") {
            includes += &format!("#include \"{}\"\n", path.display());
        }
    }
    if !includes.is_empty() {
        let unit = out_dir.join(format!("unit{}.cpp", units.len()));
        fs::write(&unit, includes)?;
        units.push(unit);
    }
    Ok(())
}

/// Compiles the units side by side, each into an object next to it.
fn compile_all(tools: &Tools, units: &[PathBuf]) -> Result<(), String> {
    let queue = Mutex::new(units.iter());
    let next = || queue.lock().expect("no worker panics").next();
    let work = || {
        while let Some(unit) = next() {
            compile(tools, unit)?;
        }
        Ok(())
    };
    let jobs = env::var("NUM_JOBS").map_or(1, |jobs| jobs.parse().unwrap_or(1));
    thread::scope(|scope| {
        let workers: Vec<_> = (0..jobs).map(|_| scope.spawn(work)).collect();
        workers
            .into_iter()
            .try_for_each(|worker| worker.join().expect("no worker panics"))
    })
}

fn compile(tools: &Tools, unit: &Path) -> Result<String, String> {
    let mut compiler = command(&tools.compiler);
    compiler.args(tools.flags.split_whitespace());
    compiler.args(FLAGS.split_whitespace());
    let object = unit.with_extension("o");
    run(compiler.arg("-c").arg(unit).arg("-o").arg(object))
        .map_err(|error| format!("the C++ compiler `{}` {error}\n{ADVICE}", tools.compiler))
}

/// `tool` is a path, or a program with arguments such as `ccache g++`.
fn command(tool: &str) -> Command {
    if Path::new(tool).is_file() {
        return Command::new(tool);
    }
    let mut words = tool.split_whitespace();
    let mut command = Command::new(words.next().unwrap_or_default());
    command.args(words);
    command
}

/// What the command printed, or the rest of a sentence about how it failed.
fn run(command: &mut Command) -> Result<String, String> {
    let output = command
        .output()
        .map_err(|error| format!("could not be run: {error}"))?;
    if output.status.success() {
        return Ok(String::from_utf8_lossy(&output.stdout).into_owned());
    }
    let messages = String::from_utf8_lossy(&output.stderr);
    Err(format!("failed ({}):\n{messages}", output.status))
}
