#![doc = include_str!("../README.md")]
#![warn(
    missing_docs,
    unsafe_op_in_unsafe_fn,
    clippy::undocumented_unsafe_blocks
)]

mod call;
mod ffi;
mod tokens;

use call::expand;
use ffi::Attribute;
use proc_macro::TokenStream;

/// Keeps the item async, or makes it blocking when the feature `is_sync` is on.
///
/// It acts as [`macro@must_be_async`] in the default build and as [`macro@must_be_sync`] with
/// `is_sync`. It takes the arguments of `must_be_async`, and checks them in both builds.
///
/// ```
/// #[ambimode::ambimode]
/// async fn one() -> u8 {
///     1
/// }
///
/// #[ambimode::ambimode]
/// async fn two() -> u8 {
///     one().await + one().await
/// }
///
/// #[cfg(feature = "is_sync")]
/// assert_eq!(two(), 2);
/// #[cfg(not(feature = "is_sync"))]
/// let _: &dyn std::future::Future<Output = u8> = &two();
/// ```
#[proc_macro_attribute]
pub fn ambimode(arguments: TokenStream, item: TokenStream) -> TokenStream {
    expand(Attribute::Ambimode, arguments, item)
}

/// Keeps a function, trait, impl block or static async, in every build.
///
/// The argument says what goes before a trait or an impl of a trait:
///
/// | argument | attribute added |
/// |---|---|
/// | none, or `Send` | `#[async_trait::async_trait]` |
/// | `?Send` | `#[async_trait::async_trait(?Send)]` |
/// | `AFIT` | none: the language's own async functions in traits |
///
/// For the first two, your crate must depend on `async-trait`.
///
/// ```
/// #[ambimode::must_be_async(AFIT)]
/// trait Source {
///     async fn next(&self) -> u8;
/// }
///
/// #[ambimode::must_be_async]
/// async fn sum(source: impl Source) -> u8 {
///     source.next().await + source.next().await
/// }
/// ```
#[proc_macro_attribute]
pub fn must_be_async(arguments: TokenStream, item: TokenStream) -> TokenStream {
    expand(Attribute::MustBeAsync, arguments, item)
}

/// Makes a function, trait, impl block or static blocking, in every build.
///
/// The function, or each method, loses its `async`. Every `.await` goes, and every `async` block
/// becomes a plain block or its one expression. In a free function, a type parameter bounded by
/// `Future<Output = T>` becomes `T`, if `T` is a path such as `u8` or `io::Result<()>`. Arguments
/// are ignored.
///
/// ```
/// #[ambimode::must_be_sync]
/// async fn shout<F: std::future::Future<Output = String>>(text: F) -> String {
///     async { text.await + "!" }.await.to_uppercase()
/// }
///
/// assert_eq!(shout(String::from("hi")), "HI!");
/// ```
#[proc_macro_attribute]
pub fn must_be_sync(arguments: TokenStream, item: TokenStream) -> TokenStream {
    expand(Attribute::MustBeSync, arguments, item)
}

/// Keeps any item as written when the feature `is_sync` is on, and removes it otherwise.
///
/// Where the two forms need different code, pair it with [`macro@async_impl`] for a function,
/// trait, impl block or static, and with `#[cfg(not(feature = "is_sync"))]` for any other item.
/// Arguments are ignored.
///
/// ```
/// #[ambimode::sync_impl]
/// const FORM: &str = "blocking";
///
/// #[ambimode::async_impl]
/// static FORM: &str = "async";
///
/// assert_eq!(FORM == "blocking", cfg!(feature = "is_sync"));
/// ```
#[proc_macro_attribute]
pub fn sync_impl(arguments: TokenStream, item: TokenStream) -> TokenStream {
    expand(Attribute::SyncImpl, arguments, item)
}

/// Removes the item when the feature `is_sync` is on, and acts as [`macro@must_be_async`]
/// otherwise.
///
/// It takes only a function, trait, impl block or static. For a struct, a `use` or any other item,
/// write `#[cfg(not(feature = "is_sync"))]`.
///
/// ```
/// #[ambimode::async_impl]
/// async fn pause() {
///     std::future::ready(()).await
/// }
///
/// #[ambimode::sync_impl]
/// fn pause() {
///     std::thread::yield_now()
/// }
///
/// #[ambimode::ambimode]
/// async fn retry() {
///     pause().await
/// }
/// ```
#[proc_macro_attribute]
pub fn async_impl(arguments: TokenStream, item: TokenStream) -> TokenStream {
    expand(Attribute::AsyncImpl, arguments, item)
}

/// Makes one async function a blocking test under one `cfg` condition, and an async test under
/// others.
///
/// The first argument is the condition for the blocking test. Each `async(condition, attribute)`
/// after it gives a condition under which the function stays async, and the attribute that runs it.
/// Where no condition holds, the function does not exist. A condition or attribute may also be
/// written inside a string literal.
///
/// The expansion names `ambimode`, so the dependency must have that name in your `Cargo.toml`.
///
// This package has no tokio, so the example runs in the blocking build only.
#[cfg_attr(feature = "is_sync", doc = "```test_harness")]
#[cfg_attr(not(feature = "is_sync"), doc = "```ignore")]
/// #[ambimode::ambimode]
/// async fn add(a: u8, b: u8) -> u8 {
///     a + b
/// }
///
/// #[ambimode::test(feature = "is_sync", async(not(feature = "is_sync"), tokio::test))]
/// async fn adds() {
///     let sum = add(1, 1).await;
///     assert_eq!(sum, 2);
/// }
/// ```
#[proc_macro_attribute]
pub fn test(arguments: TokenStream, item: TokenStream) -> TokenStream {
    expand(Attribute::Test, arguments, item)
}
