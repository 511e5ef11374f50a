// Everything here must get through rustc's parser. It is never resolved or type-checked.

use ::std::{self as s, collections::*, io::{Read as _, prelude::*}, {a, b}};
extern crate self as me;
pub(in crate::a) mod inline { #![allow(unused)] pub(super) struct Pair(pub (u8, u8), pub(crate) u8); }
union Bits<T: Copy = u8> where T: Sized { a: T, b: [u8; 4] }
enum Shape<const N: usize = { 1 + 1 }, const M: i8 = -1> { A = 1 << 2, B(u8,), C { #[a] x: u8 }, }
type Callback<'a> = for<'b> unsafe extern "C" fn(name: &'b u8, _: *const u8, ...) -> !;
const _: () = ();
static mut TABLE: [fn() -> u8; 2] = [|| 1, a::<{ 2 }, -3, 'c', true>];
unsafe extern "C" { pub safe fn f(x: u8, ...); safe static A: u8; unsafe static mut B: u8; m!(); }
macro_rules! rules { ($($t:tt)*) => { x.await }; }
macro_rules! parenthesised ( () => {} );
a::b! { any tokens $ # }

#[unsafe(no_mangle)] #[doc = concat!("a", "b")] #[a::b[c]]
pub const unsafe extern fn qualifiers() {}

unsafe trait Service<Request: ?Sized = ()>: Send + for<'a> Fn(&'a u8) -> u8 + 'static + where Self: Sized {
    //! Inner documentation.
    const N: usize;
    type Item<'a>: Iterator<Item: Send, Other<'a> = &'a u8> + (?Sized) where Self: 'a;
    async fn call(self: Pin<&mut Self>, (a, b): (u8, u8), #[a] &c: &u8) -> impl Sized + use<Self, 'a>;
    fn by_ref<'a, 'b: 'a + 'static,>(&'a mut self) where for<'c> &'c Self: Add, [(); N]:, 'a: 'b {}
    m! {}
}
impl<T> !Send for Box<dyn Fn(T) -> T + Send> {}
impl <Vec<u8> as IntoIterator>::Item { pub fn new(mut self) {} }
impl Trait for ! {}

fn types(
    _: &&'a mut (dyn A + 'a), _: <<A as B>::C>::D<<E>::F>, _: Vec<Vec<Vec<u8>>>, _: (A,), _: [[_]],
    _: ty![a], _: impl AsyncFn() -> u8, _: Box<A + Send>, _: Vec::<u8>, _: fn(fn() -> u8) -> u8,
) { let a: Vec<Vec<u8>>= b; let c: A<B>= d; }

fn patterns() {
    match x {
        | 1 | -2..=3 | 'a'..'z' | ..=9 | 5.. | A::MIN..=<u8>::MAX | b"a" | true => {}
        &(a | b) | &&mut c | ref mut d @ Some(_) | [first, rest @ .., last] | (..) | m!(x) => 1,
        S { 0: a, ref b, #[a] mut c, d: E::<u8>::F(..), .. } if let Some(y) = z && y > S { a } => {},
        _ => if a { b } else { c }
        _ => unsafe { a }.b(),
        _ => m! {} + 1
    }
}

async fn expressions<'r#fn>() {
    let Some(größe) = next().await? else { return };
    if let A = b && let C = d && !e { } else if (S { a }).a == 1 { } else { }
    'outer: for _ in 0.. { while let [_] = ..=a { continue 'outer } break 'outer; }
    let _ = 'block: { if a { break 'block 1 } loop { break } };
    let _ = (&raw const a, &raw mut b, &raw, &&mut c, --*!d, a as u8 as f32 * 2., (a as usize) < b);
    let _ = (t.0.1.2, t.0. f(), a.b::<C>().d[0](1)?, <[u8]>::len, <A as B>::C::<D>::e, ::a::b);
    let _ = (c"text", cr#"raw"#, br"b", 1e3, [], [0; N], [a,], (), (a,), .., a.., ..b, const { 1 });
    let _ = (async |x| x.await, async move || {}, move |_: u8, (a, b)| -> u8 { 1 }, |a||b| a | b);
    let _ = (S { a, 0: b, #[cfg(a)] c: 1, ..d }, #[a] 1, async move { 1 }, return, a < -b, a << b);
    (a, _, S { b, .. }, [c, ..]) = d;
    a <<= b = c ^ d & e | f % g;
    { a } *b = 1;
    match a {}.b()?;
    m! { a }.b();
    m! { a } (b, c);
    ;;
    let (union, auto, default, safe, raw, macro_rules, r#async) = (union.a, auto + 1, default(), safe);
    union = default;
    macro_rules!(a);
    const { a };
    unsafe { a }
    async { a }.await
}

#[cfg(false)]
mod unstable {
    pub const unsafe trait A: [const] B + ~const C + const D + async F {}
    impl<T> const A for T { default fn a() {} default type B = u8; }
    const impl<T> A<T> {}
    default impl A for B {}
    auto trait G {}
    trait Alias = A + B where Self: C;
    pub macro m($a:expr) { $a }
    extern "C" { type Opaque; }
    struct Defaults { a: u8 = 1 }
    fn f() where T::method(..): Send {
        let box a = try { do yeet 1 };
        super let b = builtin # offset_of(S, a);
        let _ = (static || yield 1, const || 1, for<'a> |x: &'a u8| -> u8 { become f() });
    }
}
